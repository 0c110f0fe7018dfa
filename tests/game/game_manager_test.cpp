/*
 * Checks the game manager's single instance, its loading of saved progress, the time scale at
 * state changes, the move to the next level and the mission lookup. Instance() answers with the
 * first manager registered, or with a fallback object when there is none. Saved values go into the
 * store before a frame is stepped, because the start hook reads them in the first one.
 */
#include "game/game_manager.hpp"

#include "game/save_load.hpp"
#include "game_fixture.hpp"
#include "platform/audio/audio_listener.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using GameManagerTest = GameFixture;

TEST_F(GameManagerTest, FirstInstanceIsKeptAndACopyRemovesItsObject) {
    gm->level = 2;
    gm->max_level = 5;
    auto* copyObject = world.CreateObject("copy");
    // No frame is stepped before the checks, so the copy has to give way while it is being added.
    // The level of 2 set on the first manager shows which one answers.
    copyObject->AddComponent<GameManager>();
    EXPECT_EQ(&GameManager::Instance(), gm);
    EXPECT_FALSE(copyObject->alive());
    EXPECT_EQ(GameManager::Instance().level, 2);
    EXPECT_EQ(world.time().sleepTimeout, platform::Time::kNeverSleep);
}

TEST(GameManagerLoads, SurvivesASceneLoadThatBringsItsOwnCopy) {
    TempDataDir data;
    data.Write("scenes/level.json",
               R"({"objects":[{"name":"gm2","components":[{"type":"GameManager","LevelCount":9}]}]})");
    platform::SettingsStore s;
    s.SetInt("max_level", 4);
    s.SetInt("difficultLevel", 2);
    platform::World w(data.path());
    w.setStore(&s);
    auto* first = w.CreateObject("gm")->AddComponent<GameManager>();
    // A false result means that the scene was loaded.
    ASSERT_FALSE(w.LoadSceneNow("level"));
    // The first manager's start hook reads the store in this step, where a stored difficulty of 2
    // becomes hard.
    w.Step(1.0f / 60);
    EXPECT_EQ(&GameManager::Instance(), first);
    EXPECT_EQ(first->LevelCount, 0) << "the copy's authored values are never used";
    EXPECT_EQ(first->max_level, 4);
    EXPECT_EQ(first->currentLevelOfDDifficult, GameManager::LevelsOfDifficulty::hard);
    EXPECT_EQ(w.FindByName("gm2"), nullptr);
}

TEST(GameManagerDefault, WithNothingRegisteredTheAccessorReturnsOneUnregisteredInstance) {
    GameManager& a = GameManager::Instance();
    GameManager& b = GameManager::Instance();
    EXPECT_EQ(&a, &b);
    // The fallback sits on no game object, and its mission list is empty.
    EXPECT_FALSE(a.attached());
    EXPECT_EQ(a.GetCurrentMission(), nullptr) << "no missions: no crash";
}

TEST_F(GameManagerTest, StartHookSetsPlatformValuesAndLoadsProgress) {
    store.SetInt("max_level", 3);
    store.SetInt("difficultLevel", 1);
    gm->target = 30;
    // The store holds no currentLevel here, and the level ends at 0 instead of keeping this 7.
    gm->level = 7;
    Step();
    EXPECT_EQ(world.time().vSyncCount, 0);
    EXPECT_EQ(world.time().targetFrameRate, 30);
    EXPECT_EQ(gm->max_level, 3);
    EXPECT_EQ(gm->level, 0);
    EXPECT_EQ(gm->currentLevelOfDDifficult, GameManager::LevelsOfDifficulty::medium);
}

// One transition: the state and time scale before it, the state asked for, and the scale expected
// after it.
struct StateCase {
    GameSates from;
    float scaleBefore;
    GameSates to;
    float scaleAfter;
};

class GameManagerStates : public GameFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(GameManagerStates, OnStateChangeAdjustsTheTimeScaleOnlyAsTheRulesSay) {
    const auto p = GetParam();
    // Written straight to the field, so that no earlier OnStateChange has touched the time scale.
    gm->currentGameState = p.from;
    world.time().timeScale = p.scaleBefore;
    gm->OnStateChange(p.to);
    EXPECT_FLOAT_EQ(world.time().timeScale, p.scaleAfter);
    EXPECT_EQ(gm->currentGameState, p.to);
    // Idle is expected in each row, also in those that leave Play or Pause, so this field does not
    // tell which state was just left.
    EXPECT_EQ(gm->previousGameState, GameSates::Idle);
}

// Two rows change the scale: Pause to Play lifts 0 to 1, and Play to Pause drops 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, GameManagerStates,
    ::testing::Values(StateCase{GameSates::Pause, 0.0f, GameSates::Play, 1.0f},  // exactly 0 is raised
                      StateCase{GameSates::Idle, 0.5f, GameSates::Play, 0.5f},   // other scales stay
                      StateCase{GameSates::Play, 1.0f, GameSates::Pause, 0.0f},
                      StateCase{GameSates::Pause, 0.0f, GameSates::Pause, 0.0f},  // same state: nothing
                      StateCase{GameSates::Play, 0.0f, GameSates::Play,
                                0.0f},  // same state: not even the scale
                      StateCase{GameSates::Play, 1.0f, GameSates::Loading, 1.0f},
                      StateCase{GameSates::Pause, 0.0f, GameSates::GameOver, 0.0f},
                      StateCase{GameSates::Play, 0.7f, GameSates::Idle, 0.7f}));

TEST_F(GameManagerTest, LoadingNextLevelRaisesBothCountersFromTheirOwnValues) {
    // The counters start apart so that deriving one from the other would show: 2 must become 3
    // while 5 becomes 6.
    gm->level = 2;
    gm->max_level = 5;
    platform::AudioListener::pause = true;
    gm->LoadingNextLevel();
    EXPECT_EQ(gm->level, 3);
    EXPECT_EQ(gm->max_level, 6);
    EXPECT_FALSE(platform::AudioListener::pause);
    // The key carries the level number from before the increment.
    EXPECT_EQ(store.GetInt("level2"), 1) << "the finished level is marked";
    EXPECT_EQ(store.GetInt("max_level"), 6);
    EXPECT_EQ(store.GetInt("currentLevel"), 3);
    // The load is only pending, so the present scene is still there when the call returns.
    EXPECT_TRUE(world.hasPendingLoad());
}

TEST_F(GameManagerTest, GetCurrentMissionOutsideTheListIsNullNotACrash) {
    // With one mission in the list only index 0 is valid; 1 and -1 are its nearest neighbours
    // outside.
    gm->_missionList = {world.assets().Get<Mission>("0")};
    gm->level = 0;
    EXPECT_EQ(gm->GetCurrentMission(), gm->_missionList[0]);
    gm->level = 1;
    EXPECT_EQ(gm->GetCurrentMission(), nullptr);
    gm->level = -1;
    EXPECT_EQ(gm->GetCurrentMission(), nullptr);
}

}  // namespace

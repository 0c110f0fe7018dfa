/*
 * Checks the game manager's life in a world and its hold on progress, time scale and level order.
 * The first instance registers itself and outlives scene loads, while a later copy removes its own
 * object. Its start hook runs in the first step and reads progress from the store, so tests that
 * need loaded values step the world, and the others set the fields directly.
 */
#include "game/game_manager.hpp"

#include "game/save_load.hpp"
#include "game_fixture.hpp"
#include "platform/audio/audio_listener.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using GameManagerTest = GameFixture;

// The copy is gone as soon as AddComponent returns, with no step in between, and the first
// instance keeps its level. The sleep timeout is also read without a step, so it does not wait for
// the start hook.
TEST_F(GameManagerTest, FirstInstanceIsKeptAndACopyRemovesItsObject) {
    gm->level = 2;
    gm->maxLevel = 5;
    auto* copyObject = world.CreateObject("copy");
    copyObject->AddComponent<GameManager>();
    EXPECT_EQ(&GameManager::Of(world), gm);
    EXPECT_FALSE(copyObject->alive());
    EXPECT_EQ(GameManager::Of(world).level, 2);
    EXPECT_EQ(world.time().sleepTimeout, platform::Time::kNeverSleep);
}

TEST(GameManagerLoads, SurvivesASceneLoadThatBringsItsOwnCopy) {
    TempDataDir data;
    data.Write("scenes/level.json",
               R"({"objects":[{"name":"gm2","components":[{"type":"GameManager","levelCount":9}]}]})");
    platform::SettingsStore s;
    // Both keys are stored before the world steps, because the start hook reads them then: 4
    // becomes maxLevel and 2 becomes hard.
    s.SetInt("max_level", 4);
    s.SetInt("difficultLevel", 2);
    platform::World w(data.path());
    w.setStore(&s);
    auto* first = w.CreateObject("gm")->AddComponent<GameManager>();
    ASSERT_FALSE(w.LoadSceneNow("level"));
    w.Step(1.0f / 60);
    EXPECT_EQ(&GameManager::Of(w), first);
    EXPECT_EQ(first->levelCount, 0) << "the copy's authored values are never used";
    EXPECT_EQ(first->maxLevel, 4);
    EXPECT_EQ(first->currentLevelOfDifficulty, GameManager::LevelsOfDifficulty::hard);
    EXPECT_EQ(w.FindByName("gm2"), nullptr);
}

// The accessor returns a reference, so callers need an instance even in a world that has none.
// Repeated calls must give the same one, or values written through one call would be lost to the
// next.
TEST(GameManagerDefault, WithNothingRegisteredTheAccessorReturnsOneUnregisteredInstance) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    GameManager& a = GameManager::Of(world);
    GameManager& b = GameManager::Of(world);
    EXPECT_EQ(&a, &b);
    EXPECT_FALSE(a.attached());
    EXPECT_EQ(a.GetCurrentMission(), nullptr) << "no missions: no crash";
}

TEST_F(GameManagerTest, StartHookSetsPlatformValuesAndLoadsProgress) {
    store.SetInt("max_level", 3);
    store.SetInt("difficultLevel", 1);
    gm->target = 30;
    // A level left over from before must not survive the start hook: 7 goes back to 0, while
    // maxLevel comes from the store.
    gm->level = 7;
    Step();
    EXPECT_EQ(world.time().vSyncCount, 0);
    EXPECT_EQ(world.time().targetFrameRate, 30);
    EXPECT_EQ(gm->maxLevel, 3);
    EXPECT_EQ(gm->level, 0);
    EXPECT_EQ(gm->currentLevelOfDifficulty, GameManager::LevelsOfDifficulty::medium);
}

struct StateCase {
    GameStates from;
    float scaleBefore;
    GameStates to;
    float scaleAfter;
};

class GameManagerStates : public GameFixture, public ::testing::WithParamInterface<StateCase> {};

// The same-state check comes before the scale rule: Play to Play at scale 0 stays at 0, though
// Pause to Play at 0 rises to 1. previousGameState reads Idle in every row, even after Play to
// Pause, so do not take it for the state just left.
TEST_P(GameManagerStates, OnStateChangeAdjustsTheTimeScaleOnlyAsTheRulesSay) {
    const auto p = GetParam();
    gm->currentGameState = p.from;
    world.time().timeScale = p.scaleBefore;
    gm->OnStateChange(p.to);
    EXPECT_FLOAT_EQ(world.time().timeScale, p.scaleAfter);
    EXPECT_EQ(gm->currentGameState, p.to);
    EXPECT_EQ(gm->previousGameState, GameStates::Idle);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GameManagerStates,
    ::testing::Values(StateCase{GameStates::Pause, 0.0f, GameStates::Play, 1.0f},  // exactly 0 is raised
                      StateCase{GameStates::Idle, 0.5f, GameStates::Play, 0.5f},   // other scales stay
                      StateCase{GameStates::Play, 1.0f, GameStates::Pause, 0.0f},
                      StateCase{GameStates::Pause, 0.0f, GameStates::Pause, 0.0f},  // same state: nothing
                      StateCase{GameStates::Play, 0.0f, GameStates::Play,
                                0.0f},  // same state: not even the scale
                      StateCase{GameStates::Play, 1.0f, GameStates::Loading, 1.0f},
                      StateCase{GameStates::Pause, 0.0f, GameStates::GameOver, 0.0f},
                      StateCase{GameStates::Play, 0.7f, GameStates::Idle, 0.7f}));

TEST_F(GameManagerTest, LoadingNextLevelRaisesBothCountersFromTheirOwnValues) {
    gm->level = 2;
    gm->maxLevel = 5;
    // The pause flag is static, so it is shared by all worlds in the process. It is raised here to
    // show that moving on to the next level clears it.
    platform::AudioListener::pause = true;
    gm->LoadingNextLevel();
    EXPECT_EQ(gm->level, 3);
    EXPECT_EQ(gm->maxLevel, 6);
    EXPECT_FALSE(platform::AudioListener::pause);
    // The mark uses the index before the increment: level 2 was finished, so the key is level2,
    // while currentLevel already holds 3.
    EXPECT_EQ(store.GetInt("level2"), 1) << "the finished level is marked";
    EXPECT_EQ(store.GetInt("max_level"), 6);
    EXPECT_EQ(store.GetInt("currentLevel"), 3);
    EXPECT_TRUE(world.hasPendingLoad());
}

TEST_F(GameManagerTest, GetCurrentMissionOutsideTheListIsNullNotACrash) {
    // With one mission in the list, 0 is the only valid index; 1 tests the upper bound and -1 the
    // lower.
    gm->missionList = {world.assets().Get<Mission>("0")};
    gm->level = 0;
    EXPECT_EQ(gm->GetCurrentMission(), gm->missionList[0]);
    gm->level = 1;
    EXPECT_EQ(gm->GetCurrentMission(), nullptr);
    gm->level = -1;
    EXPECT_EQ(gm->GetCurrentMission(), nullptr);
}

}  // namespace

/*
 * Checks the life of a level under SceneController: its set-up, the running score, and its end by
 * a win or by a failure shown after a wait. Adding the components does not run the set-up; that
 * happens in the first Step, so tests change the GameManager or the clock before it and call the
 * controller after it. A win takes effect at once and is saved, while a failure starts a scheduler
 * routine that runs on scaled time. The first of the two outcomes closes the level to the other.
 * Captures of the log or trace have to begin before the events they count.
 */
#include "game/scene_controller.hpp"

#include "game/difficulty_controller.hpp"
#include "game/missions_manager.hpp"
#include "game/save_load.hpp"
#include "game_fixture.hpp"
#include "platform/core/log.hpp"

namespace {

// The mission list is filled and the controller given its mission manager before any frame runs,
// because the set-up in the first Step needs both.
class SceneControllerTest : public GameFixture {
  protected:
    SceneControllerTest() {
        gm->missionList = {world.assets().Get<Mission>("0")};
        level = world.CreateObject("SceneController");
        missions = level->AddComponent<MissionsManager>();
        controller = level->AddComponent<SceneController>();
        controller->missionManager = missions;
    }
    platform::GameObject* level = nullptr;
    MissionsManager* missions = nullptr;
    SceneController* controller = nullptr;
};

TEST_F(SceneControllerTest, ASecondControllerRemovesItsOwnObject) {
    auto* other = world.CreateObject("other");
    other->AddComponent<SceneController>();
    // The newcomer is gone as soon as it is added, with no frame in between, and the first
    // controller stays the registered one.
    EXPECT_FALSE(other->alive());
    EXPECT_EQ(&SceneController::Of(world), controller);
}

TEST_F(SceneControllerTest, MissionManagerStartsBeforeTheLevelSetUp) {
    platform::LogCapture log;
    // A scale of 0 stands for a game left paused.
    world.time().timeScale = 0.0f;
    Step();
    EXPECT_EQ(missions->currentMission, gm->missionList[0]);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f) << "set-up lifts a pause left from the previous scene";
    EXPECT_TRUE(log.contains(platform::LogLevel::info, "difficulty  = null"));
}

TEST_F(SceneControllerTest, AddScoreDipsThenCountsUpTheLastThreePoints) {
    Step();
    controller->score = 10;
    const int updatesBefore = controller->uiUpdates;
    // The goal is 10 + 1 = 11. The score drops to 11 - 3 = 8 and then gains one a frame: 9, 10,
    // 11. The fourth frame finds it at the goal and adds nothing.
    controller->AddScore(1);
    EXPECT_EQ(controller->score, 8);
    Step(1);
    EXPECT_EQ(controller->score, 9);
    Step(3);
    EXPECT_EQ(controller->score, 11);
    EXPECT_EQ(controller->uiUpdates - updatesBefore, 4);
    // Even adding nothing replays the count from three below the goal, and the two spare frames
    // show that it does not overshoot.
    controller->AddScore(0);
    EXPECT_EQ(controller->score, 8);
    Step(5);
    EXPECT_EQ(controller->score, 11);
}

TEST_F(SceneControllerTest, LevelIsWonUnlocksTheNextLevelAndSaves) {
    Step();
    // Winning level 2 unlocks the one after it, 3.
    gm->level = 2;
    gm->maxLevel = 2;
    controller->LevelIsWon();
    EXPECT_EQ(gm->maxLevel, 3);
    EXPECT_EQ(store.GetInt("max_level"), 3);
}

// Replaying an earlier level must not take the later ones away again, in memory or in the store.
TEST_F(SceneControllerTest, WinningAnEarlierLevelNeverLowersTheHighestUnlocked) {
    Step();
    // The store and the field both hold 6. Winning level 2 would alone give 3, which must reach
    // neither of them.
    store.SetInt("max_level", 6);
    gm->level = 2;
    gm->maxLevel = 6;
    controller->LevelIsWon();
    EXPECT_EQ(gm->maxLevel, 6);
    EXPECT_EQ(store.GetInt("max_level"), 6);
    SaveLoad::Load(world);
    EXPECT_EQ(gm->maxLevel, 6);
}

TEST_F(SceneControllerTest, FailureWaitStandsStillWhilePaused) {
    controller->timeBeforeLevelFailed = 1.0f;
    Step();
    controller->Failed();
    EXPECT_EQ(world.scheduler().runningRoutines(), 1u);
    world.time().timeScale = 0.0f;
    // The wait is 1 s, yet 120 frames at scale 0 bring it no nearer to its end.
    Step(120);
    EXPECT_EQ(world.scheduler().runningRoutines(), 1u);
    world.time().timeScale = 1.0f;
    // At 60 frames a second the wait takes 60 frames, and two more allow for the start and the
    // rounding.
    Step(62);
    EXPECT_EQ(world.scheduler().runningRoutines(), 0u);
}

TEST_F(SceneControllerTest, TheLevelsStartAndEndAreTraced) {
    world.trace().Capture();
    gm->level = 0;
    gm->currentLevelOfDifficulty = GameManager::LevelsOfDifficulty::medium;
    controller->timeBeforeLevelFailed = 0.5f;
    Step();
    // This stops the test before the next line reads through a null pointer.
    ASSERT_NE(world.trace().Last("level_started"), nullptr);
    EXPECT_EQ((*world.trace().Last("level_started"))["difficulty"], 1);
    controller->Failed();
    // The half second is about 30 frames: 20 fall short of it, and 15 more go past it.
    Step(20);
    EXPECT_EQ(world.trace().Count("level_failed"), 0) << "not before the wait is over";
    EXPECT_FALSE(controller->failureShown);
    Step(15);
    EXPECT_EQ(world.trace().Count("level_failed"), 1);
    EXPECT_TRUE(controller->failureShown);
}

TEST_F(SceneControllerTest, TheWinIsTracedWithTheUnlockedLevel) {
    world.trace().Capture();
    Step();
    controller->LevelIsWon();
    EXPECT_EQ((*world.trace().Last("level_won"))["level"], 0);
    EXPECT_EQ((*world.trace().Last("level_won"))["max_level"], 1);
    EXPECT_TRUE(controller->winShown);
}

// A level ends once: no failure screen after a win, no second save, no win after the soldier's death.
TEST_F(SceneControllerTest, ALevelEndsOnce) {
    world.trace().Capture();
    controller->timeBeforeLevelFailed = 0.1f;
    Step();
    controller->LevelIsWon();
    controller->LevelIsWon();
    controller->Failed();
    // Thirty frames are far more than the 0.1 s wait, so a failure screen still on its way would
    // have shown by now.
    Step(30);
    EXPECT_EQ(world.trace().Count("level_won"), 1);
    EXPECT_EQ(world.trace().Count("level_failed"), 0);
    EXPECT_FALSE(controller->failureShown);
}

TEST_F(SceneControllerTest, NoWinFollowsTheSoldiersDeath) {
    world.trace().Capture();
    controller->timeBeforeLevelFailed = 0.1f;
    Step();
    controller->Failed();
    // The win comes while the failure's wait is still running and is refused already: Failed
    // settles the outcome, not the end of the wait. Level 1 therefore stays locked.
    controller->LevelIsWon();
    Step(30);
    EXPECT_EQ(world.trace().Count("level_won"), 0);
    EXPECT_EQ(world.trace().Count("level_failed"), 1);
    EXPECT_EQ(gm->maxLevel, 0);
}

TEST_F(SceneControllerTest, MissingSetUpObjectsAreNamedInOneErrorLine) {
    platform::LogCapture log;
    Step();
    // The fixture creates none of the objects named below. Other lines may be logged too, so only
    // errors about the set-up count, and the final count of one also proves that the names were
    // checked.
    int errors = 0;
    for (const auto& line : log.lines())
        if (line.level == platform::LogLevel::error && line.text.find("level set-up") != std::string::npos) {
            ++errors;
            for (const char* name : {"AmmoText", "MyPlayerController", "WinCanvasMenu", "LoseCanvasMenu",
                                     "AmmoController", "BulletPool", "CanvasUI", "LootPool"})
                EXPECT_NE(line.text.find(name), std::string::npos) << name;
        }
    EXPECT_EQ(errors, 1);
}

TEST_F(SceneControllerTest, OnStateChangeStoresANewState) {
    controller->OnStateChange(SceneController::levelState::levelWon);
    EXPECT_EQ(controller->currentLevelState, SceneController::levelState::levelWon);
}

}  // namespace

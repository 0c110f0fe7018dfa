/*
 * Tests the menus a player meets inside a level: the pause menu, and the buttons of the win and
 * failure screens. The level flow fixture supplies the game manager, the scene controller and both
 * end screens, and this file adds a pause menu to them. The tests call the menu operations
 * directly, then read the time scale, the store, the trace and the scene asked for.
 */
#include "../game/level_flow_fixture.hpp"
#include "ui/pop_up_menu.hpp"

namespace {

class InGameMenusTest : public LevelFlowFixture {
  protected:
    // The trace is captured from the beginning, and the pause menu is built before the level
    // starts. Its canvas begins hidden, so a test that finds it shown knows that Pause() did it.
    InGameMenusTest() {
        world.trace().Capture();
        platform::GameObject* o = world.CreateObject("PauseMenu");
        pauseCanvas = o->AddComponent<platform::Canvas>();
        pauseCanvas->Show(false);
        pause = o->AddComponent<PopUpMenu>();
        pause->popUpMenuCanvas = pauseCanvas;
        Start(1, 1);
    }
    // The scene a button asked for: the load is refused (no such scene in the shipped data yet) or
    // made at the end of the frame, and either way names it.
    std::string Asked() {
        Step();
        if (world.lastLoadError()) return world.lastLoadError()->what();
        return world.sceneName();
    }
    platform::Canvas* pauseCanvas = nullptr;
    PopUpMenu* pause = nullptr;
};

TEST_F(InGameMenusTest, PauseStopsTheLevelsTimeAndContinueResumesIt) {
    pause->Pause();
    EXPECT_TRUE(pauseCanvas->shown());
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.0f);
    EXPECT_EQ((*world.trace().Last("pause"))["paused"], true);
    pause->Continue();
    EXPECT_FALSE(pauseCanvas->shown());
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ((*world.trace().Last("pause"))["paused"], false);
    EXPECT_FALSE(world.trace().Last("button"))
        << "buttons are traced by the interface, once, not by the menus";
}

TEST_F(InGameMenusTest, APauseHoldsTheFailureScreenBack) {
    // At 60 frames a second the delay is 30 frames. The 120 paused steps would pass it four times
    // over if it ran on, and the 32 after Continue() pass it by two.
    controller->timeBeforeLevelFailed = 0.5f;
    controller->Failed();
    pause->Pause();
    Step(120);
    EXPECT_FALSE(lose->shown());
    pause->Continue();
    Step(32);
    EXPECT_TRUE(lose->shown());
}

TEST_F(InGameMenusTest, ExitSavesForgetsTheLevelAndRestoresTime) {
    // The two values differ so that the checks can tell them apart: the level must go back to 0
    // while the highest one, 4, reaches the store.
    gm->level = 3;
    gm->maxLevel = 4;
    pause->Pause();
    pause->Exit();
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(gm->level, 0);
    EXPECT_EQ(store.GetInt("max_level"), 4);
    EXPECT_NE(Asked().find("MainMenu"), std::string::npos);
}

TEST_F(InGameMenusTest, ReplayReloadsThroughTheLoadingScreenWithoutSaving) {
    // Set in memory only, so a save made by Replay() would leave the key in the store.
    gm->maxLevel = 2;
    pause->Replay();
    EXPECT_FALSE(store.HasKey("max_level"));
    EXPECT_NE(Asked().find("Loading"), std::string::npos);
}

// Each case loads another scene, which ends this one's objects: one case a test.
TEST_F(InGameMenusTest, NextLevelGoesToTheLevelList) {
    gm->level = 0;
    gm->levelCount = 3;
    win->GetComponent<WinCanvasMenu>()->OnNextLevel();
    EXPECT_EQ(gm->level, 1);
    EXPECT_NE(Asked().find("Levels"), std::string::npos);
}

TEST_F(InGameMenusTest, NextLevelAfterTheLastGoesThroughLoadingToTheEnd) {
    // `levelCount` acts as the index of the last level: from 3 the next is 4, past the end, so
    // Loading is asked for instead of the list. In the test above, going from 0 to 1 stays within
    // it.
    gm->level = 3;
    gm->levelCount = 3;
    win->GetComponent<WinCanvasMenu>()->OnNextLevel();
    EXPECT_EQ(gm->level, 4);
    EXPECT_NE(Asked().find("Loading"), std::string::npos);
}

TEST_F(InGameMenusTest, TheDifficultyChangeWithoutItsMenuDoesNothing) {
    platform::LogCapture log;
    lose->GetComponent<LoseCanvasMenu>()->OnChangeLevelOfDifficulty();
    EXPECT_EQ(ErrorLinesWith(log, ""), 0);
    EXPECT_FALSE(world.trace().Last("button"))
        << "buttons are traced by the interface, once, not by the menus";
}

}  // namespace

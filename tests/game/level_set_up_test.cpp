/*
 * Checks what a level does as it starts and as it ends. Start activates the level object and steps
 * once, and in that time the controller finds its screens, counters and helpers and resets the
 * level's shared state. LevelIsWon then shows the win screen at once, while Failed shows the other
 * one only after a wait.
 */
#include "game/level_state.hpp"
#include "game/scene_controller.hpp"

#include "level_flow_fixture.hpp"
#include "pickups/ammo_controller.hpp"
#include "platform/core/log.hpp"

namespace {

class LevelSetUpTest : public LevelFlowFixture {};

TEST_F(LevelSetUpTest, FindsEverythingAndArmsBothAirdrops) {
    // Both flags and the time scale are put in the wrong state first, so the checks below can pass
    // only if the set-up writes them.
    LevelState::Of(world).canSpawnAmmo = false;
    LevelState::Of(world).canSpawnHealth = false;
    platform::LogCapture log;
    world.time().timeScale = 0.0f;
    Start(4, 2);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(controller->ammoText.get(), ammo);
    EXPECT_EQ(controller->winCanvas.get(), win);
    EXPECT_EQ(controller->loseCanvas.get(), lose);
    EXPECT_EQ(controller->ammoController.get(), drop);
    EXPECT_EQ(controller->canvasUI.get(), hud->GetComponent<platform::Canvas>());
    EXPECT_NE(controller->lootPool.get(), nullptr);
    EXPECT_NE(controller->healthUI.get(), nullptr);
    EXPECT_EQ(controller->missionManager.get(), missions);
    EXPECT_TRUE(LevelState::Of(world).canSpawnAmmo);
    EXPECT_TRUE(LevelState::Of(world).canSpawnHealth);
    EXPECT_EQ(kills->text, u"0/4") << "the mission text is drawn by the set-up";
    EXPECT_FALSE(win->shown()) << "the end screens stay hidden until the level ends";
    EXPECT_FALSE(lose->shown());
    // Only the soldier and the weapons are missing here.
    EXPECT_EQ(ErrorLinesWith(log, "level set-up"), 1);
    EXPECT_EQ(ErrorLinesWith(log, "WinCanvasMenu"), 0);
    EXPECT_EQ(ErrorLinesWith(log, "LootPool"), 0);
}

TEST_F(LevelSetUpTest, TheWinShowsTheWinScreen) {
    world.trace().Capture();
    Start(1, 1);
    controller->LevelIsWon();
    EXPECT_TRUE(win->shown());
    EXPECT_FALSE(lose->shown());
    EXPECT_EQ((*world.trace().Last("screen"))["name"], "WinCanvas");
}

TEST_F(LevelSetUpTest, TheFailureShowsTheFailureScreenWithItsSoundAfterTheWait) {
    resources->loseSound = world.assets().Get<platform::AudioClip>("lose");
    world.trace().Capture();
    controller->timeBeforeLevelFailed = 1.0f;
    Start(1, 1);
    controller->Failed();
    // The wait is 1 second at 60 steps a second: 59 steps reach 0.98 s with nothing shown or
    // heard, and 61 reach 1.02 s. Checking on either side of step 60 keeps float rounding from
    // deciding the result.
    Step(59);
    EXPECT_FALSE(lose->shown());
    EXPECT_FALSE(sound->isPlaying());
    Step(2);
    EXPECT_TRUE(lose->shown());
    EXPECT_TRUE(sound->isPlaying()) << "the failure sound";
    EXPECT_FALSE(win->shown());
    EXPECT_EQ((*world.trace().Last("screen"))["name"], "LooseCanvas");
}

TEST_F(LevelSetUpTest, AdvertisementsAbsentFromTheSceneAreSkippedSilently) {
    platform::LogCapture log;
    Start(1, 1);
    // Set after Start, because the game manager's start hook runs in that first step and puts the
    // level back to 0.
    gm->level = 2;
    controller->LevelIsWon();
    EXPECT_EQ(ErrorLinesWith(log, "AdvertController"), 0);
    EXPECT_EQ(ErrorLinesWith(log, "ShowBanner"), 0);
}

}  // namespace

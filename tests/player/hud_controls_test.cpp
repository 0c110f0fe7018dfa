/*
 * Checks the hud_controls template itself: its tags, what four of its controls do to the soldier's
 * state, and where they sit on the output. The fixture creates the soldier's controller,
 * instantiates the HUD and steps one frame; after that the tests look controls up by name. Presses
 * go straight through the UI system and are checked without another step.
 */
#include <gtest/gtest.h>

#include "platform/scenes/template_library.hpp"
#include "platform/ui/ui_world.hpp"
#include "player/my_player_ui_controller.hpp"

namespace {

// The shipped HUD, copied into a world next to a soldier's controls, driven as the input script does.
class HudControls : public ::testing::Test {
  protected:
    HudControls() {
        controls = ui.world.CreateObject("soldier")->AddComponent<MyPlayerUIController>();
        hud = ui.world.Instantiate(
            platform::Template{ui.world.templates().Get("hud_controls"), "hud_controls"}, {0.0f, 0.0f, 0.0f});
        ui.world.Step(kFrame);
    }
    // The result is dereferenced directly, so the name must exist in the template; renaming a
    // control there means changing it here too.
    platform::GameObject& Named(const char* name) { return *ui.world.FindByName(name); }

    UiWorld ui;
    MyPlayerUIController* controls = nullptr;
    platform::GameObject* hud = nullptr;
};

TEST_F(HudControls, TheLevelControllerFindsItsPiecesByTag) {
    for (const char* tag : {"CanvasUI", "Health", "AmmoText", "AmmoImage"})
        EXPECT_NE(ui.world.FindWithTag(tag), nullptr) << tag;
}

TEST_F(HudControls, EveryControlActsOnTheSoldiersControls) {
    ASSERT_TRUE(ui.ui->Press(Named("Forward")));
    EXPECT_EQ(controls->X, 1.0f);
    ASSERT_TRUE(ui.ui->Release(Named("Forward")));
    // Forward is released first, so -1 comes from back alone. Back then stays held while fire and
    // crawl are pressed, so the three are down together.
    ASSERT_TRUE(ui.ui->Press(Named("Back")));
    EXPECT_EQ(controls->X, -1.0f);
    ASSERT_TRUE(ui.ui->Press(Named("Fire")));
    ASSERT_TRUE(ui.ui->Press(Named("Crawl")));
    EXPECT_TRUE(controls->fireIsPressed);
    EXPECT_TRUE(controls->crawlIsPressed);
    ASSERT_TRUE(ui.ui->Release(Named("Fire")));
    ASSERT_TRUE(ui.ui->Release(Named("Crawl")));
    EXPECT_FALSE(controls->fireIsPressed);
    EXPECT_FALSE(controls->crawlIsPressed);
}

TEST_F(HudControls, TheControlsAreWhereAThumbFindsThem) {
    // Left thumb bottom-left, right thumb bottom-right, on a 1280 x 720 output (y down).
    for (const char* name : {"Back", "Forward", "Crawl"}) {
        const auto rect = ui.ui->ScreenRectOf(Named(name));
        // A control without a screen rectangle stops the test here, before the result is
        // dereferenced.
        ASSERT_TRUE(rect) << name;
        // The right edge must lie left of the middle (640) and, as y grows downwards, the top edge
        // must lie below half height (360).
        EXPECT_LT(rect->x + rect->w, 640.0f) << name;
        EXPECT_GT(rect->y, 360.0f) << name;
    }
    for (const char* name : {"Jump", "Fire", "Weapon"}) {
        const auto rect = ui.ui->ScreenRectOf(Named(name));
        ASSERT_TRUE(rect) << name;
        // For the right thumb only the left edge is checked, not the height.
        EXPECT_GT(rect->x, 640.0f) << name;
    }
    // This is (90, 630) on the output. It ties the layout to the hit test: a touch there must
    // reach back and not something drawn over it.
    EXPECT_EQ(ui.ui->ReceiverAt(UiWorld::At(90.0f, 90.0f)), &Named("Back"));
}

}  // namespace

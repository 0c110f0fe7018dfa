// With the advertising placeholder drawn, its banner covers no control of the screens it stays on: the
// win screen, the next briefing and the level list lay out above it.
#include <gtest/gtest.h>

#include <vector>

#include "game/scene_controller.hpp"
#include "game_flow.hpp"
#include "platform/ads/ads_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_system.hpp"

namespace {

// The shown buttons that reach into the strip, by name.
std::vector<std::string> Covered(GameFlow& game, const platform::ScreenRect& strip) {
    std::vector<platform::Button*> buttons;
    game.world.FindObjectsOfType<platform::Button>(buttons);
    auto& ui = platform::UiSystem::Of(game.world);
    std::vector<std::string> out;
    for (const platform::Button* b : buttons) {
        if (!ui.IsShown(b->gameObject())) continue;
        const auto rect = ui.ScreenRectOf(b->gameObject());
        if (rect && rect->w > 0 && rect->y + rect->h > strip.y + 0.5f) out.push_back(b->gameObject().name());
    }
    return out;
}

TEST(AdPlacement, TheBannerCoversNoControlOfTheScreensItStaysOn) {
    platform::SettingsStore store;
    GameFlow game(store);
    game.Start("0", "4.0 click Next\n6.0 click BriefingBackButton\n");
    platform::AdsSystem::Of(game.world).settings().placeholder = true;
    game.RunTo(2.0);
    SceneController::Of(game.world).LevelIsWon();
    struct Look {
        double at;
        const char* screen;
    };
    for (const Look look : {Look{3.5, "WinCanvas"}, Look{5.5, "Briefing"}, Look{7.0, "LevelList"}}) {
        game.RunTo(look.at);
        ASSERT_TRUE(game.Shown(look.screen)) << look.screen;
        const auto strip = platform::AdsSystem::Of(game.world).bannerRect();
        ASSERT_TRUE(strip) << "the banner is up on " << look.screen;
        EXPECT_EQ(Covered(game, *strip), std::vector<std::string>{}) << look.screen;
    }
}

}  // namespace

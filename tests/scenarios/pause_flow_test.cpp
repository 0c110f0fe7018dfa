/*
 * Plays level "0" from a timed input script and samples it between the script's actions, to pin
 * down how pausing, the settings screen over the pause and Continue behave. Each parameter
 * supplies the script lines for one way of doing a step, and the test appends the shared Continue
 * click. The script's times and the RunTo times depend on each other, so moving one means moving
 * the other.
 */
#include <gtest/gtest.h>

#include "game_flow.hpp"
#include "ui/settings_menu.hpp"

namespace {

using Names = std::vector<std::string>;

struct PauseWay {
    const char* name;
    // Must end with a newline, because the Continue line is appended directly behind it.
    const char* script;  // pauses at 1.0 s
};

class PauseInLevel : public ::testing::TestWithParam<PauseWay> {};

// However the level is paused, its time stops and the pause menu shows; Continue brings time back.
TEST_P(PauseInLevel, StopsTimeAndShowsThePauseMenuUntilContinue) {
    platform::SettingsStore store;
    GameFlow game(store);
    game.Start("0", std::string(GetParam().script) + "2.0 click Continue\n");
    game.RunTo(0.9);
    EXPECT_FALSE(game.Shown("PauseMenu"));
    game.RunTo(1.5);
    EXPECT_FLOAT_EQ(game.world.time().timeScale, 0.0f);
    EXPECT_TRUE(game.Shown("PauseMenu"));
    // The key cases hold the key for 0.1 s, yet that must count as a single pause.
    EXPECT_EQ(game.world.trace().Count("pause"), 1);
    const double paused = game.world.time().time;
    game.RunTo(1.9);
    EXPECT_DOUBLE_EQ(game.world.time().time, paused) << "no game time passes in the pause";
    game.RunTo(2.5);
    EXPECT_FLOAT_EQ(game.world.time().timeScale, 1.0f);
    EXPECT_FALSE(game.Shown("PauseMenu"));
    // Continue comes at 2.0, so about 0.5 s of game time has passed by 2.5; asking for 0.4 leaves
    // slack.
    EXPECT_GT(game.world.time().time, paused + 0.4);
}

INSTANTIATE_TEST_SUITE_P(Flow, PauseInLevel,
                         ::testing::Values(PauseWay{"HudButton", "1.0 click Pause\n"},
                                           PauseWay{"P", "1.0 down p\n1.1 up p\n"},
                                           PauseWay{"Escape", "1.0 down escape\n1.1 up escape\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

bool SettingsShown(GameFlow& game) {
    // With no menu registered the answer is "not shown" rather than a null access.
    const SettingsMenu* menu = SettingsMenu::Registered(game.world);
    return menu && menu->shown();
}

struct BackWay {
    const char* name;
    const char* back;  // at 2.0 s
};

class PauseSettings : public ::testing::TestWithParam<BackWay> {};

// The pause menu's Settings opens the settings screen over it, still paused; Back (or Escape) returns
// to the pause menu, and the level stays paused until Continue.
TEST_P(PauseSettings, OpensOverThePauseMenuAndBackReturnsToIt) {
    platform::SettingsStore store;
    GameFlow game(store);
    game.Start("0", std::string("1.0 down p\n1.1 up p\n1.5 click Settings\n") + GetParam().back +
                        "2.5 click Continue\n");
    game.RunTo(1.7);
    EXPECT_TRUE(SettingsShown(game));
    EXPECT_FLOAT_EQ(game.world.time().timeScale, 0.0f);
    game.RunTo(2.3);
    EXPECT_FALSE(SettingsShown(game));
    EXPECT_TRUE(game.Shown("PauseMenu"));
    EXPECT_FLOAT_EQ(game.world.time().timeScale, 0.0f);
    // Back has closed only the settings: the level is still the loaded scene.
    EXPECT_EQ(game.world.sceneName(), "0");
    game.RunTo(2.8);
    EXPECT_FLOAT_EQ(game.world.time().timeScale, 1.0f);
    EXPECT_FALSE(game.Shown("PauseMenu"));
}

INSTANTIATE_TEST_SUITE_P(Flow, PauseSettings,
                         ::testing::Values(BackWay{"BackButton", "2.0 click SettingsBackButton\n"},
                                           BackWay{"Escape", "2.0 down escape\n2.1 up escape\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

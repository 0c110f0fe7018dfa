#include <gtest/gtest.h>

#include "game/scene_controller.hpp"
#include "game_flow.hpp"
#include "platform/core/log.hpp"

namespace {

using Names = std::vector<std::string>;

struct Path {
    const char* name;
    const char* script;
    int difficulty;
};

class MenuToLevel : public ::testing::TestWithParam<Path> {};

// From the main menu over a fresh store to level "0" running: every screen on the way, the level
// started at the chosen difficulty, its time running and no error on the way.
TEST_P(MenuToLevel, ANewGameReachesLevelZeroAndItRuns) {
    platform::LogCapture log;
    platform::SettingsStore store;
    GameFlow game(store);
    game.Start("MainMenu", GetParam().script);
    game.RunTo(8.0);
    EXPECT_EQ(game.Events("scene_loaded", "scene"), (Names{"MainMenu", "Story", "Levels", "Loading", "0"}));
    EXPECT_EQ(game.Events("screen", "name"),
              (Names{"MainMenu", "Difficulty", "Story", "LevelList", "Briefing", "Loading"}));
    const nlohmann::json* started = game.world.trace().Last("level_started");
    ASSERT_NE(started, nullptr);
    EXPECT_EQ((*started)["level"], 0);
    EXPECT_EQ((*started)["difficulty"], GetParam().difficulty);
    EXPECT_FLOAT_EQ(game.world.time().timeScale, 1.0f);
    const double atStart = game.world.time().time;
    game.RunTo(9.0);
    EXPECT_NEAR(game.world.time().time - atStart, 1.0, 0.02) << "the level's time runs";
    ASSERT_NE(SceneController::Of(game.world).playerController.get(), nullptr);
    EXPECT_FALSE(SceneController::Of(game.world).playerController->dead);
    for (const auto& line : log.lines())
        EXPECT_NE(line.level, platform::LogLevel::error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    Flow, MenuToLevel,
    ::testing::Values(Path{"Clicks",
                           "0.5 click NewGameButton\n1.0 click NormalButton\n1.5 click StoryYesButton\n"
                           "2.0 click Level1Button\n2.5 click StartMissionButton\n",
                           0},
                      // The focus starts on each screen's first button; Down moves on, Tab and Left too.
                      Path{"Keys",
                           "0.5 down enter\n0.6 up enter\n"
                           "1.0 down down\n1.1 up down\n1.2 down space\n1.3 up space\n"
                           "1.6 down enter\n1.7 up enter\n"
                           "2.0 down tab\n2.1 up tab\n2.2 down left\n2.3 up left\n"
                           "2.4 down enter\n2.5 up enter\n"
                           "2.8 down enter\n2.9 up enter\n",
                           1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Every screen opens with the focus on what a player most likely wants next, wherever the mouse rests.
#include <gtest/gtest.h>

#include <string>

#include "game_flow.hpp"
#include "platform/ui/ui_system.hpp"

namespace {

using Names = std::vector<std::string>;

std::string Focused(GameFlow& game) {
    const platform::GameObject* f = platform::UiSystem::Of(game.world).focused();
    return f ? f->name() : "-";
}

// Return, and only Return, every half second from "MainMenu" over a fresh store: New game (Continue is
// off), Normal, the story, level 1, Start mission, and level 1 runs on Normal. The mouse rests in the
// middle of the screen all along, over the difficulty choice's Hard among others.
TEST(FirstFocus, ReturnAloneFromTheMainMenuStartsLevelOneOnNormal) {
    std::string script;
    for (int i = 1; i <= 8; ++i)
        script += std::to_string(i * 0.5) + " down enter\n" + std::to_string(i * 0.5 + 0.05) + " up enter\n";
    platform::SettingsStore store;
    GameFlow game(store);
    platform::Input::Of(game.world).PointerMove(platform::kMousePointer, 640.0f, 360.0f);
    game.Start("MainMenu", script);
    game.RunTo(9.0);
    EXPECT_EQ(game.Events("scene_loaded", "scene"), (Names{"MainMenu", "Story", "Levels", "Loading", "0"}));
    EXPECT_EQ(game.Events("button", "name"), (Names{"NewGameButton", "NormalButton", "StoryYesButton",
                                                    "Level1Button", "StartMissionButton"}));
    const nlohmann::json* started = game.world.trace().Last("level_started");
    ASSERT_NE(started, nullptr);
    EXPECT_EQ((*started)["level"], 0);
    EXPECT_EQ((*started)["difficulty"], 0);
}

struct Opening {
    const char* name;
    int maxLevel;    // in the store
    int difficulty;  // in the store
    const char* script;
    double at;
    const char* focused;
};

class Openings : public ::testing::TestWithParam<Opening> {};

// What each screen focuses first, with the mouse resting over another button all along.
TEST_P(Openings, FocusTheNaturalDefault) {
    const Opening& o = GetParam();
    platform::SettingsStore store;
    if (o.maxLevel) store.SetInt("max_level", o.maxLevel);
    store.SetInt("difficultLevel", o.difficulty);
    GameFlow game(store);
    platform::Input::Of(game.world).PointerMove(platform::kMousePointer, 640.0f, 360.0f);
    game.Start("MainMenu", o.script);
    game.RunTo(o.at);
    EXPECT_EQ(Focused(game), o.focused);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, Openings,
    ::testing::Values(
        Opening{"MainMenuWithProgressOnContinue", 2, 0, "", 0.5, "ContinueButton"},
        Opening{"MainMenuWithoutProgressOnNewGame", 0, 0, "", 0.5, "NewGameButton"},
        Opening{"DifficultyOnTheCurrentOne", 0, 2, "0.3 click NewGameButton\n", 0.6, "LegendButton"},
        Opening{"NewGameQuestionOnNo", 3, 0, "0.3 click NewGameButton\n", 0.6, "NewGameQuestionNoButton"},
        Opening{"LevelListOnTheFirstOpenLevel", 3, 0, "0.3 click ContinueButton\n", 0.8, "Level1Button"},
        Opening{"LevelListBackFromABriefingOnItsLevel", 3, 0,
                "0.3 click ContinueButton\n0.8 click Level3Button\n1.2 click BriefingBackButton\n", 1.5,
                "Level3Button"},
        Opening{"BriefingOnStart", 3, 0, "0.3 click ContinueButton\n0.8 click Level2Button\n", 1.2,
                "StartMissionButton"}),
    [](const auto& info) { return std::string(info.param.name); });

// The mouse moves the focus only by moving: at rest over a button of a screen that opens under it, it
// leaves the screen's own first button focused; moved over one, it focuses it.
TEST(FirstFocus, TheMouseMovesTheFocusOnlyWhenItMoves) {
    platform::SettingsStore store;
    GameFlow game(store);
    platform::Input& input = platform::Input::Of(game.world);
    input.PointerMove(platform::kMousePointer, 640.0f, 360.0f);
    game.Start("MainMenu", "0.3 click NewGameButton\n");
    game.RunTo(0.6);
    EXPECT_EQ(Focused(game), "NormalButton");
    const auto hard = platform::UiSystem::Of(game.world).ScreenRectOf(*game.world.FindByName("HardButton"));
    ASSERT_TRUE(hard.has_value());
    input.PointerMove(platform::kMousePointer, hard->x + hard->w * 0.5f + 2.0f, hard->y + hard->h * 0.5f);
    game.RunTo(0.7);
    EXPECT_EQ(Focused(game), "HardButton");
}

}  // namespace

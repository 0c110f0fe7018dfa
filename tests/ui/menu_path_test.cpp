#include <gtest/gtest.h>

#include "game/game_manager.hpp"
#include "menu_world.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/button.hpp"

namespace {

using Names = std::vector<std::string>;

// After the loading delay the selected level is asked for: scene "0" where the data has it, otherwise the
// refused load names its file and the loading screen stays.
void ExpectLevelZeroRequested(platform::World& world, const Names& scenes) {
    if (!scenes.empty() && scenes.back() == "0") return;
    ASSERT_TRUE(world.lastLoadError().has_value());
    EXPECT_NE(std::string(world.lastLoadError()->what()).find("scenes/0.json"), std::string::npos);
    EXPECT_EQ(world.sceneName(), "Loading");
}

struct MenuPath {
    const char* name;
    const char* script;
};

class MenuPathTest : public MenuWorld, public ::testing::WithParamInterface<MenuPath> {};

// New game, difficulty, story, level list, briefing, loading, the level: by clicks on named buttons, and
// by the keyboard alone (the focus starts on each screen's first button; Down moves to the next).
TEST_P(MenuPathTest, LeadsFromNewGameToTheFirstLevel) {
    platform::LogCapture log;
    Start("MainMenu", GetParam().script);
    Run(6.0);
    const Names scenes = Events("scene_loaded", "scene");
    ASSERT_GE(scenes.size(), 4u);
    EXPECT_EQ(Names(scenes.begin(), scenes.begin() + 4), (Names{"MainMenu", "Story", "Levels", "Loading"}));
    EXPECT_EQ(Events("screen", "name"),
              (Names{"MainMenu", "Difficulty", "Story", "LevelList", "Briefing", "Loading"}));
    EXPECT_EQ(Events("button", "name"),
              (Names{"NewGameButton", "HardButton", "StoryYesButton", "Level1Button", "StartMissionButton"}));
    EXPECT_EQ(GameManager::Of(world).currentLevelOfDifficulty, GameManager::LevelsOfDifficulty::medium);
    EXPECT_EQ(GameManager::Of(world).level, 0);
    ExpectLevelZeroRequested(world, scenes);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuPathTest,
    ::testing::Values(MenuPath{"Clicks",
                               "0.5 click NewGameButton\n1.0 click HardButton\n1.5 click StoryYesButton\n"
                               "2.0 click Level1Button\n2.5 click StartMissionButton\n"},
                      MenuPath{"Keys",
                               "0.5 down enter\n0.6 up enter\n"
                               "1.0 down down\n1.1 up down\n1.2 down space\n1.3 up space\n"
                               "1.6 down enter\n1.7 up enter\n"
                               "2.0 down tab\n2.1 up tab\n2.2 down left\n2.3 up left\n"
                               "2.4 down enter\n2.5 up enter\n"
                               "2.8 down enter\n2.9 up enter\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuWorld, EscapeGoesBackOneScreenAtATime) {
    Start("MainMenu",
          "0.5 down enter\n0.6 up enter\n"      // the difficulty choice
          "1.0 down escape\n1.1 up escape\n"    // back to the main menu
          "1.5 down escape\n1.6 up escape\n"    // the quit question
          "2.0 down escape\n2.1 up escape\n");  // no
    Run(2.5);
    EXPECT_EQ(Events("button", "name"),
              (Names{"NewGameButton", "DifficultyBackButton", "QuitButton", "QuitQuestionNoButton"}));
    EXPECT_FALSE(world.quitRequested());
    EXPECT_EQ(world.sceneName(), "MainMenu");
}

TEST_F(MenuWorld, ContinueIsLockedUntilALevelIsWonAndOpensTheList) {
    Start("MainMenu", "1.0 click ContinueButton\n");
    Run(0.5);
    auto* button = Object("ContinueButton")->GetComponent<platform::Button>();
    EXPECT_FALSE(button->interactable);
    Run(1.0);
    EXPECT_EQ(world.sceneName(), "MainMenu");
    EXPECT_TRUE(Events("button", "name").empty());
}

TEST_F(MenuWorld, AMissingSceneIsLoggedAndTheCurrentOneStays) {
    platform::LogCapture log;
    Start("Story");
    Run(0.05);
    GameManager::Registered(world)->LoadingNextLevel();  // the only way to "mission"
    Run(0.1);
    EXPECT_EQ(world.sceneName(), "Story");
    bool named = false;
    for (const auto& line : log.lines())
        named = named || (line.level == platform::LogLevel::error &&
                          line.text.find("scenes/mission.json") != std::string::npos);
    EXPECT_TRUE(named);
    EXPECT_NE(Object("StoryYesButton"), nullptr);
}

}  // namespace

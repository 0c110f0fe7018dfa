/*
 * Checks how the menus inside a level leave it: which scene they ask for, whether progress is
 * saved, which level stays selected, and that time runs again. The ways out are rows of a table
 * run through one test body, and a separate test covers choosing a difficulty. Each test first
 * lets the world run, then sets the game manager's state, stops time, calls the operation and runs
 * on so the load can happen.
 */
#include <gtest/gtest.h>

#include "game/game_manager.hpp"
#include "menu_world.hpp"
#include "support/shipped_levels.hpp"
#include "ui/base_menu.hpp"
#include "ui/level_of_difficulty_menu.hpp"

namespace {

// One way out and what it must lead to. `operation` is a pointer to a member function, so the same
// test body can call any of them.
struct WayOut {
    const char* name;
    void (MenuInGame::*operation)();
    int level;
    const char* scene;
    bool saves;
    int levelAfter;
};

class MenuInGameTest : public MenuWorld, public ::testing::WithParamInterface<WayOut> {};

// Every way out of a level sets the time scale back to 1; Exit and GoLevels save, Replay does not.
TEST_P(MenuInGameTest, LeavesTheLevelTheWayItSays) {
    const WayOut& w = GetParam();
    Start("Story");
    // Has to come before the level is set: the game manager loads its progress when it starts and
    // resets the level, which would wipe the value.
    Run(0.05);
    auto* menu = world.CreateObject("menu")->AddComponent<MenuInGame>();
    GameManager::Of(world).level = w.level;
    GameManager::Of(world).maxLevel = 2;
    world.time().timeScale = 0.0f;
    (menu->*w.operation)();
    EXPECT_EQ(world.time().timeScale, 1.0f);
    // The store begins without this key, so finding it means that the operation saved.
    EXPECT_EQ(store.HasKey("max_level"), w.saves);
    EXPECT_EQ(GameManager::Of(world).level, w.levelAfter);
    Run(0.05);
    // The scene may be absent from the data. The refused load must then name it, which still
    // proves that the right one was asked for.
    if (world.sceneName() != w.scene) {
        ASSERT_TRUE(world.lastLoadError().has_value()) << w.name;
        EXPECT_NE(std::string(world.lastLoadError()->what()).find(w.scene), std::string::npos);
    }
}

// Past the shipped game's last level (read from its data) the levels button leads to the end.
INSTANTIATE_TEST_SUITE_P(Menus, MenuInGameTest,
                         ::testing::Values(WayOut{"Replay", &MenuInGame::Replay, 2, "Loading", false, 2},
                                           WayOut{"Exit", &MenuInGame::Exit, 2, "MainMenu", true, 0},
                                           WayOut{"GoLevels", &MenuInGame::GoLevels, 2, "Levels", true, 2},
                                           WayOut{"GoLevelsPastTheLast", &MenuInGame::GoLevels,
                                                  test_support::ShippedLevelCount(), "Loading", true,
                                                  test_support::ShippedLevelCount()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuWorld, ADifficultyChosenOnTheFailureScreenReplaysTheLevel) {
    Start("Story");
    Run(0.05);
    auto* menu = world.CreateObject("difficulty")->AddComponent<LevelOfDifficultyMenu>();
    GameManager::Of(world).level = 1;
    world.time().timeScale = 0.0f;
    menu->SetLevelOfDifficulty(2);
    // `hard` is the value 2, which the menus show to the player as "Legend".
    EXPECT_EQ(GameManager::Of(world).currentLevelOfDifficulty, GameManager::LevelsOfDifficulty::hard);
    EXPECT_FALSE(store.HasKey("difficultLevel"));  // reaches the store at the next save
    // Frames go by even from a time scale of 0, so the load is made in either case.
    Run(0.05);
    EXPECT_EQ(world.sceneName(), "Loading");
    EXPECT_EQ(world.time().timeScale, 1.0f);
}

}  // namespace

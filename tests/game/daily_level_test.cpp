// The level of the day: won, it keeps the day's best time in the progress store, which a restart reads
// back; it unlocks no level, and its win screen leads back to the main menu.
#include "game/daily_level.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/game_manager.hpp"
#include "game/level_makers.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "scenarios/game_flow.hpp"
#include "scenarios/level_start.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/daily_level_menu.hpp"
#include "ui/win_canvas_menu.hpp"

namespace {

constexpr int kDay = 20270103;

// One run of the game: the level of kDay played for `seconds`, then won. Returns the store's best.
std::optional<int> WinAfter(const std::filesystem::path& storeFile, float seconds, int* maxLevel = nullptr) {
    platform::SettingsStore store(storeFile);
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    InstallLevelMakers(world);
    const auto error = test_support::StartLevel(world, store, -1, 0, DailySceneName(kDay));
    EXPECT_FALSE(error) << (error ? error->what() : "");
    if (error) return std::nullopt;
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
        world.Step(1.0f / 60.0f);
    SceneController& level = SceneController::Of(world);
    EXPECT_TRUE(level.PlaysItsOwnMission());
    EXPECT_NE(level.GetComponent<DailyLevel>(), nullptr);
    level.LevelIsWon();
    if (maxLevel) *maxLevel = GameManager::Of(world).maxLevel;
    // Its win screen's way on is the main menu, and its button says so.
    WinCanvasMenu* win = world.FindObjectOfType<WinCanvasMenu>(true);
    EXPECT_NE(win->nextLabel.get(), nullptr);
    if (const platform::Text* label = win->nextLabel.get()) {
        EXPECT_EQ(label->text, win->ownMissionNextText);
        EXPECT_FALSE(label->text.empty());
    }
    win->OnNextLevel();
    EXPECT_TRUE(world.hasPendingLoad());
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.sceneName(), "MainMenu");
    return DailyLevel::BestMilliseconds(&store, kDay);
}

TEST(DailyLevel, KeepsTheDaysBestTimeThroughARestartAndUnlocksNothing) {
    TempDataDir dir;
    const std::filesystem::path file = dir.path() / "progress.json";
    int maxLevel = -1;
    const std::optional<int> first = WinAfter(file, 3.0f, &maxLevel);
    ASSERT_TRUE(first);
    EXPECT_NEAR(*first, 3000, 100);
    EXPECT_EQ(maxLevel, 0);
    // A restart reads it back; a faster win replaces it, a slower one does not.
    EXPECT_EQ(DailyLevel::BestMilliseconds(std::make_unique<platform::SettingsStore>(file).get(), kDay),
              first);
    const std::optional<int> faster = WinAfter(file, 1.5f);
    ASSERT_TRUE(faster);
    EXPECT_LT(*faster, *first);
    EXPECT_EQ(WinAfter(file, 4.0f), faster);
}

// A level of the game's list keeps its way-on button as drawn: it leads to the next level.
TEST(DailyLevel, AListedLevelsWinScreenStillLeadsToTheNextLevel) {
    platform::SettingsStore store;
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    ASSERT_FALSE(test_support::StartLevel(world, store, 0, 0));
    world.Step(1.0f / 60.0f);
    WinCanvasMenu* win = world.FindObjectOfType<WinCanvasMenu>(true);
    ASSERT_NE(win, nullptr);
    ASSERT_NE(win->nextLabel.get(), nullptr);
    const std::u16string drawn = win->nextLabel->text;
    SceneController::Of(world).LevelIsWon();
    EXPECT_EQ(win->nextLabel->text, drawn);
    EXPECT_NE(win->nextLabel->text, win->ownMissionNextText);
}

TEST(DailyLevel, ShowsItsTimeAsMinutesAndSeconds) {
    EXPECT_EQ(DailyLevel::ShowTime(83400), "1:23.4");
    EXPECT_EQ(DailyLevel::ShowTime(5000), "0:05.0");
    EXPECT_EQ(DailyLevel::ShowTime(std::nullopt), "none yet");
}

}  // namespace

namespace {

// From the main menu: its Daily level button shows the briefing with the day's best time from the store,
// and Play starts the level of today.
TEST(DailyLevelMenu, BriefsWithTheDaysBestTimeAndPlaysTodaysLevel) {
    platform::SettingsStore store;
    store.SetInt(DailyLevel::BestKey(TodaysDate()), 83400);
    GameFlow game(store);
    InstallLevelMakers(game.world);
    game.Start("MainMenu", "0.5 click DailyLevelButton\n2.0 click DailyPlayButton\n");
    game.RunTo(1.5);
    const DailyLevelMenu* menu = game.world.FindObjectOfType<DailyLevelMenu>(true);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->bestText.get(), nullptr);
    EXPECT_EQ(menu->bestText->text, u"1:23.4");
    EXPECT_FALSE(menu->killText->text.empty());
    game.RunTo(4.0);
    EXPECT_EQ(game.world.sceneName(), DailySceneName(TodaysDate()));
    EXPECT_TRUE(SceneController::Of(game.world).PlaysItsOwnMission());
}

}  // namespace

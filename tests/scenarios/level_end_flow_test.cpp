#include <gtest/gtest.h>

#include <algorithm>

#include "game/mission.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "game_flow.hpp"
#include "ui/level_of_difficulty_menu.hpp"

namespace {

using Names = std::vector<std::string>;

int CountOf(const Names& names, const std::string& what) {
    return static_cast<int>(std::count(names.begin(), names.end(), what));
}

// The helicopter's end of a level, without the three minutes of play before it (the autoplay's win is
// its own scenario).
void Win(GameFlow& game) {
    SceneController::Of(game.world).LevelIsWon();
}

// Winning level 0 shows the win screen with a banner and no interstitial; saves level 1 as unlocked; the
// next level opens the level list on level 1's briefing, and the banner goes with the level.
TEST(LevelEndFlow, WinningLevelZeroLeadsToTheNextBriefing) {
    platform::SettingsStore store;
    GameFlow game(store);
    game.Start("0", "3.0 click Next\n");
    game.RunTo(2.0);
    Win(game);
    game.RunTo(2.5);
    EXPECT_TRUE(game.Shown("WinCanvas"));
    EXPECT_EQ(store.GetInt("max_level"), 1);
    const Names ads = game.Ads();
    EXPECT_EQ(CountOf(ads, "banner load"), 1);
    EXPECT_EQ(CountOf(ads, "interstitial show"), 0);
    game.RunTo(3.5);
    EXPECT_EQ(game.world.sceneName(), "Levels");
    EXPECT_EQ(GameManager::Of(game.world).level, 1);
    EXPECT_TRUE(game.Shown("Briefing"));
    EXPECT_FALSE(game.Shown("LevelList"));
    EXPECT_EQ(game.Events("screen", "name").back(), "Briefing");
}

struct AdCase {
    int level;
    bool interstitial;
};

class AdMoments : public ::testing::TestWithParam<AdCase> {};

// The interstitial comes only after winning the third, sixth and ninth level; a banner with every end.
TEST_P(AdMoments, AnInterstitialOnlyAfterTheThirdSixthAndNinthLevel) {
    platform::SettingsStore store;
    GameFlow game(store);
    game.Start("0", "", GetParam().level);
    game.RunTo(3.0);  // the interstitial asked for at the start has loaded
    Win(game);
    game.RunTo(3.5);
    EXPECT_EQ((*game.world.trace().Last("level_won"))["level"], GetParam().level);
    const Names ads = game.Ads();
    EXPECT_EQ(CountOf(ads, "interstitial load"), 1) << "one asked for with the level";
    EXPECT_EQ(CountOf(ads, "interstitial loaded"), 1);
    EXPECT_EQ(CountOf(ads, "interstitial show"), GetParam().interstitial ? 1 : 0);
    EXPECT_EQ(CountOf(ads, "interstitial show refused"), 0);
    EXPECT_EQ(CountOf(ads, "banner load"), 1);
}

INSTANTIATE_TEST_SUITE_P(Flow, AdMoments,
                         ::testing::Values(AdCase{0, false}, AdCase{1, false}, AdCase{2, true},
                                           AdCase{3, false}, AdCase{5, true}, AdCase{8, true},
                                           AdCase{9, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Killed: the failure screen comes timeBeforeLevelFailed after the death, with a banner and no
// interstitial.
void Die(GameFlow& game, double at) {
    game.RunTo(at);
    MyPlayerController* soldier = SceneController::Of(game.world).playerController.get();
    ASSERT_NE(soldier, nullptr);
    soldier->TakeDamage(1000);
    ASSERT_TRUE(soldier->dead);
    game.RunTo(at + SceneController::Of(game.world).timeBeforeLevelFailed + 0.1);
    EXPECT_TRUE(game.Shown("LooseCanvas"));
    EXPECT_FALSE(game.Shown("WinCanvas"));
    const Names ads = game.Ads();
    EXPECT_EQ(CountOf(ads, "banner load"), 1);
    EXPECT_EQ(CountOf(ads, "interstitial show"), 0);
}

// The failure screen's difficulty change: the choice, then the level again at the new difficulty with
// that difficulty's numbers, through the loading screen.
TEST(LevelEndFlow, TheFailureScreensDifficultyChangeReloadsTheLevelHarder) {
    platform::SettingsStore store;
    GameFlow game(store);
    game.Start("0", "10.0 click Difficulty\n10.5 click HardButton\n");
    game.RunTo(0.5);
    const int normalDamage = ResourcesController::Of(game.world).enemyDamage;
    Die(game, 2.0);
    const double failedAt = game.world.time().unscaledTime;
    ASSERT_LT(failedAt, 10.0);
    game.RunTo(10.3);
    auto* choice = game.world.FindObjectOfType<LevelOfDifficultyMenu>(true);
    ASSERT_NE(choice, nullptr) << "the level has the difficulty choice";
    EXPECT_TRUE(choice->GetComponent<platform::Canvas>()->shown()) << "it shows over the failure screen";
    EXPECT_EQ(game.Events("screen", "name").back(), "Difficulty");
    game.RunTo(16.0);
    EXPECT_EQ(game.Events("scene_loaded", "scene"), (Names{"0", "Loading", "0"}));
    EXPECT_EQ(GameManager::Of(game.world).currentLevelOfDifficulty, GameManager::LevelsOfDifficulty::medium);
    const nlohmann::json* started = game.world.trace().Last("level_started");
    ASSERT_NE(started, nullptr);
    EXPECT_EQ((*started)["difficulty"], 1);
    const Mission* mission = GameManager::Of(game.world).GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(ResourcesController::Of(game.world).enemyDamage, mission->enemyDamageMedium);
    EXPECT_EQ(normalDamage, mission->enemyDamageEasy);
    EXPECT_FALSE(store.HasKey("max_level"));
}

// Back from the choice (its button, then Escape the second time) returns to the failure screen.
TEST(LevelEndFlow, BackFromTheDifficultyChoiceReturnsToTheFailureScreen) {
    platform::SettingsStore store;
    GameFlow game(store);
    game.Start("0",
               "10.0 click Difficulty\n10.5 click DifficultyBackButton\n11.0 click Difficulty\n"
               "11.5 down escape\n11.6 up escape\n");
    Die(game, 2.0);
    auto* choice = game.world.FindObjectOfType<LevelOfDifficultyMenu>(true);
    ASSERT_NE(choice, nullptr);
    for (double at : {10.8, 12.0}) {
        game.RunTo(at);
        EXPECT_FALSE(choice->GetComponent<platform::Canvas>()->shown()) << at;
        EXPECT_TRUE(game.Shown("LooseCanvas")) << at;
        EXPECT_EQ(game.world.sceneName(), "0");
    }
    EXPECT_EQ(game.Events("screen", "name"), (Names{"LooseCanvas", "Difficulty", "Difficulty"}));
}

// Replay after a death: the same level again through the loading screen, nothing saved.
TEST(LevelEndFlow, ReplayAfterADeathReloadsTheLevelWithoutSaving) {
    platform::SettingsStore store;
    GameFlow game(store);
    game.Start("0", "10.0 click Replay\n");
    Die(game, 2.0);
    game.RunTo(16.0);
    EXPECT_EQ(game.Events("scene_loaded", "scene"), (Names{"0", "Loading", "0"}));
    EXPECT_EQ(game.world.trace().Count("level_started"), 2);
    EXPECT_FALSE(store.HasKey("max_level"));
    EXPECT_FALSE(store.HasKey("difficultLevel"));
    EXPECT_FALSE(game.Shown("LooseCanvas"));
    EXPECT_EQ(CountOf(game.Ads(), "banner destroy"), 1) << "the loading screen hides the banner";
}

}  // namespace

#include <gtest/gtest.h>
#include "game/level_state.hpp"

#include <memory>
#include <string>

#include "camera/player_position.hpp"
#include "game/game_manager.hpp"
#include "game/scene_controller.hpp"
#include "level/autoplay.hpp"
#include "level_start.hpp"
#include "pickups/ammo_controller.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/enemy_spawn_controller.hpp"

namespace {

// Level 0 as the program runs it headless: the standard systems, the persistent objects, scene "0" and
// (when asked) the built-in player, over a store that the test owns.
class Level0 {
  public:
    Level0(platform::SettingsStore& store, std::uint64_t seed, bool autoplay)
        : world(EVAC_SOURCE_DATA_DIR, seed) {
        world.trace().Capture();
        const auto error = test_support::StartLevel(world, store, -1, 0, "0");
        EXPECT_FALSE(error) << (error ? error->what() : "");
        if (autoplay) player = world.CreateObject("Autoplay")->AddComponent<Autoplay>();
    }
    // Runs until the built-in player is done or `seconds` of game time have passed.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (player && player->finished()) return;
            world.Step(1.0f / 60.0f);
        }
    }
    double TimeOf(const char* event) {
        const nlohmann::json* line = world.trace().Last(event);
        return line ? (*line)["time"].get<double>() : -1.0;
    }
    platform::World world;
    Autoplay* player = nullptr;
};

// Every object the set-up, the mission manager and the pointer look up is there, and the screens and
// counters start as a player should first see them.
TEST(Level0Scenario, TheLevelStartsCompleteWithItsCountersAndHiddenScreens) {
    platform::LogCapture log;
    platform::SettingsStore store;
    Level0 run(store, 1, false);
    run.Run(0.5f);
    for (const auto& line : log.lines())
        EXPECT_NE(line.level, platform::LogLevel::error) << line.text;
    SceneController& level = SceneController::Of(run.world);
    EXPECT_NE(level.lootPool.get(), nullptr);
    EXPECT_NE(level.ammoController.get(), nullptr);
    ASSERT_NE(level.winCanvas.get(), nullptr);
    ASSERT_NE(level.loseCanvas.get(), nullptr);
    EXPECT_FALSE(level.winCanvas->shown());
    EXPECT_FALSE(level.loseCanvas->shown());
    const auto* kills = run.world.FindWithTag("KillZombieText")->GetComponent<platform::Text>();
    const auto* samples = run.world.FindWithTag("SampleText")->GetComponent<platform::Text>();
    EXPECT_EQ(kills->text, u"0/6");
    EXPECT_EQ(samples->text, u"0/3");
    EXPECT_FALSE(run.world.FindWithTag("DropText")->GetComponent<platform::Text>()->enabled());
}

TEST(Level0Scenario, TheAutoplayWinsFromAFreshStoreAndUnlocksLevelOne) {
    platform::SettingsStore store;
    {
        Level0 run(store, 1, true);
        run.Run(180.0f);
        platform::Trace& trace = run.world.trace();
        const nlohmann::json* won = trace.Last("level_won");
        ASSERT_NE(won, nullptr) << "the level should be won within 3 minutes";
        EXPECT_EQ((*won)["level"], 0);
        EXPECT_EQ((*won)["max_level"], 1);
        const nlohmann::json* kill = trace.Last("zombie_killed");
        ASSERT_NE(kill, nullptr);
        EXPECT_EQ((*kill)["killed"], (*kill)["goal"]);
        const nlohmann::json* sample = trace.Last("sample_collected");
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ((*sample)["collected"], (*sample)["goal"]);
        EXPECT_EQ(trace.Count("mission_goal"), 2) << "one for each goal";
        int boarded = 0, gone = 0;
        for (const auto& line : trace.captured()) {
            if (line["event"] == "helicopter" && line["action"] == "boarded") ++boarded;
            if (line["event"] == "helicopter" && line["action"] == "gone") ++gone;
        }
        EXPECT_EQ(boarded, 1);
        EXPECT_EQ(gone, 1);
        EXPECT_EQ(store.GetInt("max_level"), 1) << "saved with the win";
        EXPECT_NEAR(run.TimeOf("level_won") - run.TimeOf("helicopter"), 0.0, 0.02) << "won as it leaves";
        EXPECT_TRUE(SceneController::Of(run.world).winCanvas->shown());
    }
    Level0 again(store, 2, false);
    again.Run(0.1f);
    EXPECT_EQ(GameManager::Of(again.world).maxLevel, 1) << "the next run starts with level 1 unlocked";
}

TEST(Level0Scenario, WithoutInputTheSoldierDiesAndTheFailureScreenFollowsAfterTheWait) {
    platform::SettingsStore store;
    Level0 run(store, 3, false);
    run.Run(240.0f);
    const double dead = run.TimeOf("player_dead");
    const double failed = run.TimeOf("level_failed");
    ASSERT_GT(dead, 0.0) << "the zombies should get him";
    ASSERT_GT(failed, 0.0);
    EXPECT_NEAR(failed - dead, SceneController::Of(run.world).timeBeforeLevelFailed, 0.02);
    EXPECT_TRUE(SceneController::Of(run.world).loseCanvas->shown());
    EXPECT_FALSE(SceneController::Of(run.world).winCanvas->shown());
    EXPECT_EQ(run.world.trace().Count("level_won"), 0);
}

// Standing still he runs dry and is bitten: each need brings one drop of its kind at a time, near him.
TEST(Level0Scenario, AnEmptyWeaponAndLowHealthEachBringOneAirdropAtATime) {
    platform::SettingsStore store;
    Level0 run(store, 3, false);
    run.Run(1.0f / 60.0f);
    MyPlayerController* soldier = SceneController::Of(run.world).playerController.get();
    ASSERT_NE(soldier, nullptr);
    int ammoDrops = 0, healthDrops = 0;
    std::size_t seen = 0;
    for (int frame = 0; frame < 60 * 240 && !soldier->dead; ++frame) {
        // Empty the pistol at once, as a long burst would.
        soldier->weaponInHand.bulletsInCartridge = 0;
        soldier->weaponInHand.bulletsInReserve = 0;
        run.world.Step(1.0f / 60.0f);
        const auto& lines = run.world.trace().captured();
        for (; seen < lines.size(); ++seen) {
            if (lines[seen]["event"] != "airdrop") continue;
            const bool ammo = lines[seen]["kind"] == "ammo";
            (ammo ? ammoDrops : healthDrops)++;
            EXPECT_FALSE(ammo ? LevelState::Of(run.world).canSpawnAmmo
                              : LevelState::Of(run.world).canSpawnHealth)
                << "one of a kind at a time";
        }
    }
    EXPECT_GE(ammoDrops, 1);
    EXPECT_GE(healthDrops, 1);
    // Untouched parachutes expire and re-arm: the pistol's drops never run out, the health one comes
    // again only after the last one went.
    EXPECT_LE(healthDrops, ammoDrops + 1);
}

}  // namespace

namespace {

// A new player reads the screen first: no zombie comes while he stands where he started, the first comes
// once he has moved (or, if he never does, after the longest wait), at the spawner's first delay.
TEST(Level0Scenario, TheFirstZombieComesOnlyOnceTheSoldierHasMoved) {
    struct Case {
        const char* name;
        bool moves;
    };
    for (const Case c : {Case{"moving at 4 s", true}, Case{"never moving", false}}) {
        platform::SettingsStore store;
        Level0 run(store, 5, false);
        run.Run(1.0f / 60.0f);
        const EnemySpawnController* spawner = SceneController::Of(run.world).enemySpawnController.get();
        ASSERT_NE(spawner, nullptr);
        ASSERT_GT(spawner->holdUntilMoved, 0.0f) << "the first level holds its zombies";
        run.Run(4.0f);
        EXPECT_EQ(run.world.trace().Count("zombie_spawned"), 0) << c.name;
        double moved = -1.0;
        if (c.moves) {
            platform::Input::Of(run.world).SetKey(platform::Key::right, true);
            run.Run(0.5f);
            platform::Input::Of(run.world).SetKey(platform::Key::right, false);
            moved = run.world.time().time;
        }
        run.Run(spawner->holdAtMost + spawner->spawnEnemyDelay + 2.0f);
        const nlohmann::json* first = nullptr;
        for (const auto& line : run.world.trace().captured())
            if (line["event"] == "zombie_spawned" && !first) first = &line;
        ASSERT_NE(first, nullptr) << c.name;
        const double at = (*first)["time"].get<double>();
        const double earliest = c.moves ? moved - 0.5 : spawner->holdAtMost;
        EXPECT_GE(at, earliest + spawner->spawnEnemyDelay - 0.05) << c.name;
        if (c.moves) {
            EXPECT_LT(at, spawner->holdAtMost) << c.name << ": his move started it";
        }
    }
}

}  // namespace

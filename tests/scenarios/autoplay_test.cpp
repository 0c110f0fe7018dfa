#include <gtest/gtest.h>
#include "game/level_state.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "level/autoplay.hpp"
#include "level_start.hpp"
#include "pickups/collectible_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/enemy_pool.hpp"
#include "zombies/enemy_spawn_controller.hpp"
#include "zombies/move_on_the_walls.hpp"
#include "zombies/zombie_controller.hpp"

namespace {

// The built-in player on the practice level: it must fight (shots, kills) and its run must end. The
// level has no way out and airdrops keep him armed, so it ends when he is overrun, within three minutes.
TEST(Autoplay, FightsTheZombiesUntilTheRunIsOver) {
    platform::SettingsStore store;
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    world.trace().Capture();
    ASSERT_FALSE(test_support::StartLevel(world, store, -1, 0, "ZombieTest"));
    auto* player = world.CreateObject("Autoplay")->AddComponent<Autoplay>();
    int frames = 0;
    while (!player->finished() && frames < 60 * 180) {
        world.Step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_TRUE(player->finished()) << "the level should end within 180 s of play";
    EXPECT_GT(world.trace().Count("shot"), 5);
    EXPECT_GE(world.trace().Count("zombie_killed"), 1);
}

// A shipped level started as --level N --difficulty D do, from a fresh store.
class AutoplayLevel {
  public:
    AutoplayLevel(int level, int difficulty, std::uint64_t seed) : world_(EVAC_SOURCE_DATA_DIR, seed) {
        world_.trace().Capture();
        loadError_ = test_support::StartLevel(world_, store_, level, difficulty);
    }
    AutoplayLevel(const AutoplayLevel&) = delete;
    AutoplayLevel& operator=(const AutoplayLevel&) = delete;

    bool loaded() const { return !loadError_; }
    platform::World& world() { return world_; }
    Autoplay* Play() { return player_ = world_.CreateObject("Autoplay")->AddComponent<Autoplay>(); }
    // Steps until the player is done or the time is up.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (player_ && player_->finished()) return;
            world_.Step(1.0f / 60.0f);
        }
    }
    // The level's first frame (its start hooks), then no more zombies from its spawner (its count held
    // at none): a test places its own.
    void StartWithoutSpawning() {
        world_.Step(1.0f / 60.0f);
        if (EnemySpawnController* spawner = SceneController::Of(world_).enemySpawnController.get()) {
            spawner->increaseEnemyByTime = false;
            spawner->maxEnemyCountAlive = 0;
            spawner->enemyLimitInScene = 0;
        }
    }
    // A zombie out of the level's pool, put where the spawner would put one climbing the way `from` says.
    ZombieController* Zombie(platform::Vec3 at, EnemySpawnController::SpawnPosType from) {
        EnemyPool* pool = SceneController::Of(world_).enemyPool.get();
        platform::GameObject* item = pool ? pool->getItem() : nullptr;
        if (!item) return nullptr;
        item->transform().setPosition(at);
        if (auto* walls = item->GetComponent<MoveOnTheWalls>()) walls->spawnPosType = from;
        return item->GetComponent<ZombieController>();
    }
    MyPlayerController* Soldier() { return SceneController::Of(world_).playerController.get(); }

  private:
    platform::SettingsStore store_;
    platform::World world_;
    std::optional<platform::DataError> loadError_;
    Autoplay* player_ = nullptr;
};

// The soldier on a low one-way step with a zombie on the floor under it: neither reaches the other from
// there (his shots fly over its head, its bite falls short), so the player must get off the step.
TEST(Autoplay, GetsOffAStepToShootTheZombieUnderIt) {
    AutoplayLevel level(1, 0, 1);
    ASSERT_TRUE(level.loaded());
    level.StartWithoutSpawning();
    // Level 2's first step: x 12.5-15.5, its top 1 m over the floor.
    MyPlayerController* soldier = level.Soldier();
    ASSERT_NE(soldier, nullptr);
    soldier->transform().setPosition({14.0f, 1.6f, 0.0f});  // above the step's pass-through zone
    ZombieController* zombie = level.Zombie({14.2f, 0.05f, 0.0f}, EnemySpawnController::SpawnPosType::up);
    ASSERT_NE(zombie, nullptr);
    level.Run(2.0f);
    ASSERT_GT(soldier->transform().position().y, 0.9f) << "the set-up: he stands on the step";
    level.Play();
    float lowest = soldier->transform().position().y;
    for (int second = 0; second < 25 && zombie->Health() > 0; ++second) {
        level.Run(1.0f);
        lowest = std::min(lowest, soldier->transform().position().y);
    }
    EXPECT_LE(zombie->Health(), 0) << "the zombie under the step should be shot within 25 s";
    EXPECT_LT(lowest, 0.5f) << "he stepped down to it";
    EXPECT_FALSE(soldier->dead);
}

// A sample on an upper floor that one jump does not reach: the way up is two one-way steps and the
// floor's own one-way edge, off to the side. He takes the steps (each jump a new press of the key) and
// walks along the upper floor to it, instead of jumping on the spot under it.
TEST(Autoplay, ClimbsTheStepsToARaisedSample) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        AutoplayLevel level(2, 0, seed);
        ASSERT_TRUE(level.loaded());
        level.StartWithoutSpawning();
        // Level 3: the floor's top at y 0, one-way steps at x 42.5-45 (1 m up) and 40-42.5 (2 m up),
        // the upper floor x 25-40, 3 m up; he starts under the upper floor, the sample at its far end.
        MyPlayerController* soldier = level.Soldier();
        ASSERT_NE(soldier, nullptr);
        soldier->transform().setPosition({38.0f, 0.05f, 0.0f});
        std::vector<ExampleController*> samples;
        level.world().FindObjectsOfType(samples);
        ASSERT_FALSE(samples.empty());
        ExampleController* raised = samples.front();
        raised->transform().setPosition({25.25f, 3.0f, 0.0f});
        level.Play();
        for (int second = 0; second < 30 && raised->gameObject().activeInHierarchy(); ++second)
            level.Run(1.0f);
        EXPECT_FALSE(raised->gameObject().activeInHierarchy()) << "seed " << seed << ": taken within 30 s";
        EXPECT_FALSE(soldier->dead) << "seed " << seed;
    }
}

// A zombie put down past the level's end, where neither he nor it can get to the other, leaves play
// instead of holding a place in the spawner's count for ever.
TEST(Autoplay, AZombiePastTheLevelsEndLeavesPlay) {
    AutoplayLevel level(2, 0, 1);
    ASSERT_TRUE(level.loaded());
    level.StartWithoutSpawning();
    // The soldier by the level's right end (x 110.5), where the spawner puts zombies up to 5 m on.
    MyPlayerController* soldier = level.Soldier();
    ASSERT_NE(soldier, nullptr);
    soldier->transform().setPosition({108.0f, 0.5f, 0.0f});
    level.Run(0.5f);  // the zombies go by where he is now
    ZombieController* above = level.Zombie({113.0f, 6.0f, 0.0f}, EnemySpawnController::SpawnPosType::up);
    ZombieController* below = level.Zombie({112.0f, -3.0f, 0.0f}, EnemySpawnController::SpawnPosType::down);
    ASSERT_NE(above, nullptr);
    ASSERT_NE(below, nullptr);
    level.Run(10.0f);
    EXPECT_TRUE(above->Health() <= 0 || !above->gameObject().activeInHierarchy());
    EXPECT_TRUE(below->Health() <= 0 || !below->gameObject().activeInHierarchy());
}

// The soldier carried off by the helicopter is out of harm's way: neither a late rock or bite nor the
// zone past the level's end, which his flight crosses, turns the won level into a loss.
TEST(Autoplay, TheSoldierAboardTheHelicopterCannotBeHurt) {
    AutoplayLevel level(6, 0, 1);
    ASSERT_TRUE(level.loaded());
    level.StartWithoutSpawning();
    MissionsManager* missions = SceneController::Of(level.world()).missionManager.get();
    ASSERT_NE(missions, nullptr);
    missions->zombieMissionCompleted = true;
    missions->exampleMissionCompleted = true;
    platform::GameObject* helicopter = level.world().FindWithTag("Helicopter");
    ASSERT_NE(helicopter, nullptr);
    MyPlayerController* soldier = level.Soldier();
    ASSERT_NE(soldier, nullptr);
    const platform::Vec3 door = helicopter->transform().position();
    soldier->transform().setPosition({door.x - 3.0f, door.y + 0.1f, 0.0f});
    level.Run(0.5f);
    soldier->transform().setPosition({door.x, door.y + 0.1f, 0.0f});
    level.Run(1.0f);
    ASSERT_TRUE(soldier->inHelicopter) << "the set-up: he boarded";
    // A rock or a bite that was on its way when he boarded.
    const int health = soldier->Health();
    soldier->TakeDamage(health, {1.0f, 0.0f}, soldier->transform().position().xy());
    soldier->TakeDamage(health, {1.0f, 0.0f});
    soldier->TakeDamage(health);
    EXPECT_EQ(soldier->Health(), health);
    level.Run(15.0f);
    EXPECT_NE(level.world().trace().Last("level_won"), nullptr);
    EXPECT_EQ(level.world().trace().Last("player_dead"), nullptr);
}

// Shots fired with a weapon, as the trace tells them (0 pistol, 1 shotgun, 2 rifle).
int ShotsWith(platform::World& world, int weapon) {
    const auto& lines = world.trace().captured();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [weapon](const nlohmann::json& e) {
        return e.value("event", "") == "shot" && e.value("weapon", -1) == weapon;
    }));
}

// A crowd on his floor is met with the rifle, which fires fastest; once it is down and all is calm the
// pistol is in his hand again, the rifle's ammunition kept for the next crowd.
TEST(AutoplayWeapons, TakesTheRifleAgainstACrowdAndThePistolAfter) {
    AutoplayLevel level(2, 0, 1);  // level 3 starts with the pistol, the rifle and the shotgun
    ASSERT_TRUE(level.loaded());
    level.StartWithoutSpawning();
    MyPlayerController* soldier = level.Soldier();
    ASSERT_NE(soldier, nullptr);
    level.Play();
    level.Run(0.5f);
    const platform::Vec3 me = soldier->transform().position();
    std::vector<ZombieController*> crowd;
    for (const float dx : {4.0f, 4.8f, 5.6f, 6.4f}) {
        crowd.push_back(
            level.Zombie({me.x + dx, me.y + 0.5f, 0.0f}, EnemySpawnController::SpawnPosType::down));
        ASSERT_NE(crowd.back(), nullptr);
    }
    for (int second = 0; second < 20; ++second) {
        level.Run(1.0f);
        if (std::all_of(crowd.begin(), crowd.end(),
                        [](const ZombieController* z) { return z->Health() <= 0; }))
            break;
    }
    for (const ZombieController* z : crowd)
        EXPECT_LE(z->Health(), 0) << "the crowd should be shot down within 20 s";
    EXPECT_GT(ShotsWith(level.world(), 2), 0) << "the rifle should have been fired at the crowd";
    level.Run(5.0f);
    EXPECT_EQ(LevelState::Of(level.world()).weaponInHand, WeaponType::pistol)
        << "the pistol in hand once it is calm";
    EXPECT_FALSE(soldier->dead);
}

// The pistol empty, cartridge and reserve: the weapon in hand reads "0/ 0" and he switches on to one
// that can still shoot, rather than keeping away from the zombie for good.
TEST(AutoplayWeapons, SwitchesOnWhenThePistolIsEmpty) {
    AutoplayLevel level(2, 0, 1);
    ASSERT_TRUE(level.loaded());
    level.StartWithoutSpawning();
    MyPlayerController* soldier = level.Soldier();
    ASSERT_NE(soldier, nullptr);
    soldier->weaponInHand.bulletsInCartridge = 0;
    soldier->weaponInHand.bulletsInReserve = 0;
    SceneController::Of(level.world()).UpdateUI();
    level.Play();
    level.Run(0.5f);
    const platform::Vec3 me = soldier->transform().position();
    ZombieController* zombie =
        level.Zombie({me.x + 5.0f, me.y + 0.5f, 0.0f}, EnemySpawnController::SpawnPosType::down);
    ASSERT_NE(zombie, nullptr);
    for (int second = 0; second < 20 && zombie->Health() > 0; ++second)
        level.Run(1.0f);
    EXPECT_LE(zombie->Health(), 0) << "the zombie should be shot within 20 s";
    EXPECT_EQ(ShotsWith(level.world(), 0), 0) << "an empty pistol fires nothing";
    EXPECT_GT(ShotsWith(level.world(), 1) + ShotsWith(level.world(), 2), 0);
}

struct HarderCase {
    int level;
    int difficulty;  // 1 Hard, 2 Legend
};

class AutoplayOnHarderDifficulty : public ::testing::TestWithParam<HarderCase> {};

// The built-in player wins the levels on Hard and Legend too, from a fresh store: at least two of seeds
// 1, 2 and 3 each (one seed alone says more about that seed's sequence of spawns than about the level).
// The third seed is played only when the first two disagree: it cannot change the verdict otherwise.
TEST_P(AutoplayOnHarderDifficulty, WinsTwoOfThreeSeedsWithinFiveMinutes) {
    const HarderCase c = GetParam();
    int wins = 0, losses = 0;
    std::string lost;
    for (const int seed : {1, 2, 3}) {
        if (wins >= 2 || losses >= 2) break;
        AutoplayLevel level(c.level, c.difficulty, static_cast<std::uint64_t>(seed));
        ASSERT_TRUE(level.loaded());
        level.Play();
        level.Run(300.0f);
        const nlohmann::json* started = level.world().trace().Last("level_started");
        ASSERT_NE(started, nullptr);
        EXPECT_EQ((*started)["difficulty"], c.difficulty);
        const nlohmann::json* won = level.world().trace().Last("level_won");
        if (won && (*won)["level"] == c.level) {
            ++wins;
        } else {
            ++losses;
            lost += " " + std::to_string(seed);
        }
    }
    EXPECT_GE(wins, 2) << "level " << c.level << " on difficulty " << c.difficulty << ", lost on seeds"
                       << lost;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, AutoplayOnHarderDifficulty,
    ::testing::Values(HarderCase{0, 1}, HarderCase{1, 1}, HarderCase{2, 1}, HarderCase{3, 1},
                      HarderCase{4, 1}, HarderCase{5, 1}, HarderCase{6, 1}, HarderCase{7, 1},
                      HarderCase{8, 1}, HarderCase{9, 1}, HarderCase{10, 1}, HarderCase{11, 1},
                      HarderCase{0, 2}, HarderCase{1, 2}, HarderCase{2, 2}, HarderCase{3, 2},
                      HarderCase{4, 2}, HarderCase{5, 2}, HarderCase{6, 2}, HarderCase{7, 2},
                      HarderCase{8, 2}, HarderCase{9, 2}, HarderCase{10, 2}, HarderCase{11, 2}),
    [](const auto& info) {
        return "Level" + std::to_string(info.param.level) + (info.param.difficulty == 1 ? "Hard" : "Legend");
    });

}  // namespace

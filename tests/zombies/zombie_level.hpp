#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "game/missions_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/enemy_pool.hpp"
#include "zombies/enemy_spawn_controller.hpp"
#include "zombies/zombie_controller.hpp"

// The ZombieTest level in a world made as the program makes it (same systems, same order, the
// persistent objects first), stepped at the headless frame time. Seeded, so every run is the same.
// The soldier of data/templates/soldier.json stands on the ground floor with the pistol in hand.
class ZombieLevel : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    ZombieLevel();

    // Loads the level and runs its first frame (the start hooks: pool filled, spawner armed).
    void Load(const std::string& scene = "ZombieTest");
    void Frames(int n);
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // Stops the spawner so a test places its own zombies.
    void StopSpawning();
    // The next zombie from the pool, put at `at` climbing toward `type`'s floor.
    ZombieController* Release(
        platform::Vec3 at, EnemySpawnController::SpawnPosType type = EnemySpawnController::SpawnPosType::up);
    std::vector<ZombieController*> ActiveZombies() const;

    SceneController& level() { return SceneController::Of(world); }
    MyPlayerController& soldier() { return *level().playerController; }
    EnemyPool& pool() { return *level().enemyPool; }
    EnemySpawnController& spawner() { return *level().enemySpawnController; }
    MissionsManager& missions() { return *level().missionManager; }

    platform::SettingsStore store;
    platform::World world;
};

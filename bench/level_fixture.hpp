#pragma once
// A running level for the benchmarks: the ZombieTest scene in a world made as the program makes it
// (same systems, same order, persistent objects first), with its spawner stopped and N zombies released
// from the pool (the pool is topped up with copies of its own templates when N is larger), spread over
// both floors away from the soldier so that they patrol, climb and turn rather than all stand biting him.
#include <algorithm>
#include <memory>
#include <vector>

#include "game/scene_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"
#include "scenarios/level_start.hpp"
#include "zombies/enemy_pool.hpp"
#include "zombies/enemy_spawn_controller.hpp"
#include "zombies/move_on_the_walls.hpp"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;
// Six frames of 1/60 s hold exactly five physics steps of 0.02 s: one benchmark iteration.
constexpr int kFramesPerIteration = 6;

class Level {
  public:
    // Where the zombies start: beyond the soldier's sight (they patrol), or inside the camera's view (a
    // busy picture: they come at him from both sides).
    enum class Placement { afield, inView };

    explicit Level(int zombies, Placement placement = Placement::afield, std::uint64_t seed = 2)
        : world(EVAC_SOURCE_DATA_DIR, seed) {
        platform::RenderSystem::Of(world).setDrawListWanted(false);  // no drawing, as `--headless` runs
        if (test_support::StartLevel(world, store, -1, 0, "ZombieTest")) return;
        world.Step(kFrame);  // start hooks: pool filled, spawner armed
        SceneController& level = SceneController::Of(world);
        EnemySpawnController* spawner = level.enemySpawnController.get();
        EnemyPool* pool = level.enemyPool.get();
        if (!spawner || !pool || !level.playerController) return;
        spawner->CancelInvoke();
        spawner->setEnabled(false);
        for (int i = 0; i < zombies; ++i) {
            if (pool->itemList.empty()) {
                const platform::Template& t =
                    pool->itemPrefabList[static_cast<std::size_t>(i) % pool->itemPrefabList.size()];
                platform::GameObject* copy = world.Instantiate(t, pool->transform().position());
                copy->SetActive(false);
                pool->itemList.push_back(copy);
            }
            platform::GameObject* item = pool->getItem();
            if (!item) break;
            // Both sides of the soldier (x = 1), beyond his sight, on the ground floor and the upper one.
            const bool upper = i % 3 == 0;
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            const float spread = static_cast<float>((i * 7919) % 1000) / 1000.0f;  // 0..1, scattered
            float x = upper ? side * (1.0f + 4.5f * spread) : 1.0f + side * (9.0f + 9.0f * spread);
            if (placement == Placement::inView)
                x = upper ? side * 5.5f * spread : 1.0f + side * 9.0f * spread;
            const float y = upper ? 4.2f : 0.3f;
            item->transform().setPosition({x, y, 0.0f});
            if (auto* walls = item->GetComponent<MoveOnTheWalls>())
                walls->spawnPosType =
                    upper ? EnemySpawnController::SpawnPosType::up : EnemySpawnController::SpawnPosType::down;
            ++released;
        }
        ok = true;
    }

    // Keeps the soldier standing: a benchmark measures play, not the end screen.
    void KeepSoldierAlive() {
        if (MyPlayerController* soldier = SceneController::Of(world).playerController.get())
            if (soldier->Health() < 50) soldier->health = 100;
    }

    // Frames of play, the soldier kept standing before each: a crowd of a thousand can bite him to
    // death within a few frames, and a level that ends is no longer the frame being measured.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            KeepSoldierAlive();
            world.Step(kFrame);
        }
    }

    platform::PhysicsWorld& physics() { return platform::PhysicsWorld::Of(world); }

    platform::SettingsStore store;
    platform::World world;
    int released = 0;
    bool ok = false;
};

}  // namespace bench

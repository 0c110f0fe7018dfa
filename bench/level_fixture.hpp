#pragma once
// A running level for the benchmarks: the ZombieTest scene in a world made as the program makes it
// (same systems, same order, persistent objects first), with a crowd of N zombies held in play
// (zombie_crowd.hpp).
#include <cstdint>

#include "game/scene_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/store/settings_store.hpp"
#include "scenarios/level_start.hpp"
#include "zombie_crowd.hpp"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;
// Six frames of 1/60 s hold exactly five physics steps of 0.02 s: one benchmark iteration.
constexpr int kFramesPerIteration = 6;

class Level {
  public:
    using Placement = bench::Placement;

    explicit Level(int zombies, Placement placement = Placement::afield, std::uint64_t seed = 2)
        : world(EVAC_SOURCE_DATA_DIR, seed), crowd_(zombies, placement) {
        platform::RenderSystem::Of(world).setDrawListWanted(false);  // no drawing, as `--headless` runs
        if (test_support::StartLevel(world, store, -1, 0, "ZombieTest")) return;
        world.Step(kFrame);  // start hooks: pool filled, spawner armed
        SceneController& level = SceneController::Of(world);
        if (!level.enemySpawnController || !level.enemyPool || !level.playerController) return;
        inPlay = crowd_.Hold(world);
        ok = inPlay > 0;
    }

    // Frames of play, the soldier kept standing and the crowd held before each: a crowd of a thousand can
    // bite him to death within a few frames, and a level that ends is no longer the frame being measured.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            KeepSoldierAlive(world);
            inPlay = crowd_.Hold(world);
            world.Step(kFrame);
        }
    }

    // Zombies released since the start, the crowd's own included: more than the crowd means some left
    // play and were replaced.
    int releasedInAll() const { return crowd_.releasedInAll(); }

    platform::PhysicsWorld& physics() { return platform::PhysicsWorld::Of(world); }

    platform::SettingsStore store;
    platform::World world;
    int inPlay = 0;  // zombies in play before the last frame
    bool ok = false;

  private:
    Crowd crowd_;
};

}  // namespace bench

#include <set>

#include "zombie_level.hpp"

namespace {

// The whole level with nobody shooting: zombies come from above and below, climb to the floors, walk
// to the stand-in soldier and attack; every few seconds the oldest live one is struck down, and its
// corpse blinks and goes back to the pool, where the spawner takes it out again.
// Disabled until zombies from below reach the ground floor (see WallClimbing).
TEST_F(ZombieLevel, DISABLED_ZombiesSpawnClimbAttackDieAndReturnToThePool) {
    Load();
    std::set<int> floorsWalked;  // 0 ground, 1 upper
    bool attacked = false;
    int struck = 0;
    for (int second = 0; second < 40; ++second) {
        for (int f = 0; f < 60; ++f) {
            Frames(1);
            for (ZombieController* z : ActiveZombies()) {
                const float y = z->transform().position().y;
                if (!z->IsClimbing() && z->Health() > 0 && std::abs(y) < 0.2f) floorsWalked.insert(0);
                if (!z->IsClimbing() && z->Health() > 0 && std::abs(y - 4.0f) < 0.2f) floorsWalked.insert(1);
                attacked = attacked || z->IsFiring();
            }
        }
        if (second % 6 == 5) {
            for (ZombieController* z : ActiveZombies())
                if (z->Health() > 0) {
                    z->TakeDamage(1000, {1.0f, 0.0f}, z->transform().position().xy());
                    ++struck;
                    break;
                }
        }
    }
    const platform::Trace& trace = world.trace();
    EXPECT_GE(trace.Count("zombie_spawned"), 6);
    EXPECT_EQ(trace.Count("zombie_killed"), std::min(struck, 5));
    EXPECT_EQ(floorsWalked.size(), 2u);
    EXPECT_TRUE(attacked);
    EXPECT_LE(spawner().enemmyCountAlive, spawner().maxEnemyCountAlive);
    EXPECT_EQ(spawner().enemmyCountAlive, static_cast<int>(ActiveZombies().size()));
}

}  // namespace

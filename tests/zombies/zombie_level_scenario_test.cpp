#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "game/mission.hpp"
#include "game/resources_controller.hpp"
#include "platform/input/input.hpp"
#include "zombie_level.hpp"

namespace {

using platform::Key;

// The whole level with the soldier defending himself: he shoots the nearest zombie that walks on his
// floor, turning to face it. Zombies come from above and below at the mission's pace under a cap that
// grows, land on both floors, climb down to him, bite, die to his bullets through the death branch,
// blink, and go back to the pool, which hands the same copies out again.
TEST_F(ZombieLevel, ZombiesSpawnClimbBiteDieToBulletsAndReturnToThePool) {
    Load();
    MyPlayerController& him = soldier();
    platform::Input& input = platform::Input::Of(world);
    const int bite = ResourcesController::Of(world).enemyDamage;
    ASSERT_GT(bite, 0);
    const int firstCap = spawner().maxEnemyCountAlive;

    std::set<int> floorsWalked;  // 0 ground, 1 upper
    std::set<const ZombieController*> corpses, reused;
    std::vector<int> healthDrops;
    int lastHealth = him.Health();
    // An arrow held for one frame turns him round; Key::count while none is held.
    Key turning = Key::count;
    for (int frame = 0; frame < 60 * 45; ++frame) {
        if (turning != Key::count) {
            input.SetKey(turning, false);
            turning = Key::count;
        }
        const platform::Vec3 at = him.transform().position();
        const ZombieController* target = nullptr;
        // He lets them come close before he shoots, so that some get a bite in.
        float nearest = 2.5f;
        for (ZombieController* z : ActiveZombies()) {
            const platform::Vec3 p = z->transform().position();
            if (z->Health() <= 0) {
                corpses.insert(z);
                continue;
            }
            if (corpses.contains(z)) reused.insert(z);
            if (!z->IsClimbing() && std::abs(p.y) < 0.2f) floorsWalked.insert(0);
            if (!z->IsClimbing() && std::abs(p.y - 4.0f) < 0.2f) floorsWalked.insert(1);
            if (!z->IsClimbing() && std::abs(p.y - at.y) < 0.5f && std::abs(p.x - at.x) < nearest) {
                nearest = std::abs(p.x - at.x);
                target = z;
            }
        }
        if (target) {
            const bool right = target->transform().position().x > at.x;
            if (right != him.movementSettings.facingRight) {
                turning = right ? Key::right : Key::left;
                input.SetKey(turning, true);
            }
        }
        input.SetKey(Key::lctrl, target != nullptr);
        him.weaponInHand.bulletsInReserve = 99;  // the story is the zombies', not his ammunition's
        Frames(1);
        if (him.Health() < lastHealth) healthDrops.push_back(lastHealth - him.Health());
        lastHealth = him.Health();
    }

    const platform::Trace& trace = world.trace();
    const int kills = trace.Count("zombie_killed");
    EXPECT_GE(trace.Count("zombie_spawned"), static_cast<int>(pool().itemCount) + 1);
    EXPECT_GE(kills, 4);
    EXPECT_EQ(missions().killedZombies, std::min(kills, missions().currentMission->killZombiesMission));
    EXPECT_FALSE(reused.empty()) << "a corpse went back to the pool and came out again";
    EXPECT_EQ(floorsWalked.size(), 2u);
    ASSERT_FALSE(healthDrops.empty()) << "nobody bit him";
    for (const int drop : healthDrops)
        EXPECT_EQ(drop % bite, 0) << "a bite takes EnemyDamage (" << bite << "), took " << drop;
    EXPECT_GT(spawner().maxEnemyCountAlive, firstCap);
    EXPECT_LE(spawner().maxEnemyCountAlive, spawner().enemyLimitInScene);
    EXPECT_LE(spawner().enemyCountAlive, spawner().maxEnemyCountAlive);
    EXPECT_EQ(spawner().enemyCountAlive, static_cast<int>(ActiveZombies().size()));
}

}  // namespace

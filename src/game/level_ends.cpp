#include "game/level_ends.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"

bool DeadEndAlong(platform::World& world, platform::Vec2 from, float dx, float margin,
                  std::vector<platform::RaycastHit>& scratch) {
    if (dx == 0.0f) return false;
    const platform::Vec2 along{dx > 0.0f ? 1.0f : -1.0f, 0.0f};
    // What moves through a level is never its end or a barricade: a crowd in the way would fill the list
    // with a hit a zombie.
    const unsigned moving = world.layers().Mask({"Player", "PlayerCrawl", "Enemy", "EnemyCrawl", "DeadEnemy",
                                                 "PlayerBullet", "Debris", "Drift", "Pickup"});
    platform::PhysicsWorld::Of(world).RaycastAll(
        from, along, std::fabs(dx) + margin, platform::PhysicsWorld::kAllLayers & ~moving, scratch, false);
    for (const platform::RaycastHit& hit : scratch)
        if (const platform::GameObject* o = hit.gameObject.get(); o && o->CompareTag("DeadEnd")) return true;
    return false;
}

float OpenSide(platform::World& world, platform::Vec2 from, float dx, float margin,
               std::vector<platform::RaycastHit>& scratch) {
    if (!DeadEndAlong(world, from, dx, margin, scratch)) return dx;
    return DeadEndAlong(world, from, -dx, margin, scratch) ? 0.0f : -dx;
}

/*
 * Counts each hit and subtracts its damage; the overload with velocity and position forwards to
 * the plain one, so a hit is counted once through either.
 */
#include "player/target_dummy.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/trace.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(TargetDummy) {
    c.base<Entity>();
}

void TargetDummy::TakeDamage(int damage) {
    ++hits;
    lastDamage = damage;
    SetHealth(Health() - damage);
    if (world().trace().enabled())
        world().trace().Emit("target_hit", {{"damage", damage}, {"health", health}});
}

void TargetDummy::TakeDamage(int damage, platform::Vec2 /*velocity*/, platform::Vec2 /*pos*/) {
    TakeDamage(damage);
}

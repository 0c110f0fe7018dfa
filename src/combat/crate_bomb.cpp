/*
 * Turns the first damage into one delayed call of BlowUp, whatever the amount, direction or
 * position of the hit.
 */
#include "combat/crate_bomb.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(CrateBomb) {
    c.base<BaseExplosives>();
}

void CrateBomb::TakeDamage(int /*damage*/, platform::Vec2 /*velocity*/, platform::Vec2 /*pos*/) {
    if (worked) return;
    worked = true;
    Invoke("BlowUp", world().random().Range(0.1f, 0.5f));
}

/*
 * Sets a mine off from a soldier's step or from damage; both paths share the worked flag, raised
 * before BlowUp so that a repeated call during the blast returns.
 */
#include "combat/mine_controller.hpp"

#include "game/soldier.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider.hpp"

EVAC_DESCRIBE(MineController) {
    c.base<BaseExplosives>();
}

void MineController::OnTriggerEnter(platform::Collider& other) {
    if (worked || !other.gameObject().GetComponent<Soldier>()) return;
    worked = true;
    BlowUp();
}

void MineController::TakeDamage(int /*damage*/, platform::Vec2 /*velocity*/, platform::Vec2 /*pos*/) {
    if (worked) return;
    worked = true;
    BlowUp();
}

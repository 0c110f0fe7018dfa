/*
 * Gives a mine two ways to go off, the player's touch and damage. Both set worked before BlowUp,
 * so a call that comes back during the blast returns at once.
 */
#include "combat/mine_controller.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(MineController) {
    c.base<BaseExplosives>();
}

void MineController::OnTriggerEnter(platform::Collider& other) {
    if (worked || !other.gameObject().GetComponent<MyPlayerController>()) return;
    worked = true;
    BlowUp();
}

void MineController::TakeDamage(int /*damage*/, platform::Vec2 /*velocity*/, platform::Vec2 /*pos*/) {
    if (worked) return;
    worked = true;
    BlowUp();
}

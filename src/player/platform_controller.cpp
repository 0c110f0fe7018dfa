/*
 * Switches one collider on or off as the soldier crosses the trigger zone; an object without a
 * MyPlayerController changes nothing.
 */
#include "player/platform_controller.hpp"
#include "game/level_state.hpp"

#include "platform/core/describe.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(PlatformController) {
    c.field("col", &PlatformController::col);
}

void PlatformController::OnStart() {
    if (col) col->setEnabled(true);
    rigid = GetComponent<platform::RigidBody2D>();
}

void PlatformController::OnTriggerEnter(platform::Collider& other) {
    if (!col || !other.gameObject().GetComponent<MyPlayerController>()) return;
    // The shared position is the soldier's as of the last frame.
    const platform::Vec3 toSoldier =
        (LevelState::Of(world()).soldierPosition - transform().position()).normalized();
    // Decided once, on entry. A soldier 3 right of and 4 above the origin gives y = 0.8, so solid;
    // 4 below gives -0.8, so passable.
    col->setEnabled(toSoldier.y > 0.0f);
}

void PlatformController::OnTriggerExit(platform::Collider& other) {
    if (col && other.gameObject().GetComponent<MyPlayerController>()) col->setEnabled(false);
}

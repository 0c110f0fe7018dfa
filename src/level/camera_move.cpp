/*
 * Eases the camera's x after the soldier. Each physics step restarts the easing where the camera
 * now stands and takes a single step of it, so with a speed below 1 the gap shrinks by the same
 * fraction every time and is never quite closed. At speed 0.2 and 10 units from the target, the
 * camera moves 2 units, then 1.6 if the soldier stands still.
 */
#include "level/camera_move.hpp"

#include <algorithm>

#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(CameraMove) {
    c.field("cameraTrackingSpeed", &CameraMove::cameraTrackingSpeed);
    c.field("offsetX", &CameraMove::offsetX);
    c.op("trackPlayer", &CameraMove::trackPlayer);
    c.op("stopTrackingPlayer", &CameraMove::stopTrackingPlayer);
}

void CameraMove::OnStart() {
    MyPlayerController* soldier = SceneController::Of(world()).playerController.get();
    playerObject = soldier ? &soldier->gameObject() : nullptr;
    const platform::Vec3 c = transform().position();
    // With no soldier the camera's own position stands in; the first physics step then puts both
    // targets back on the camera, so it does not shift by offsetX.
    const platform::Vec3 p = playerObject ? playerObject->transform().position() : c;
    lastTargetPosition = currTargetPosition = {p.x + offsetX, c.y, c.z};
    currLerpDistance = 1.0f;
}

void CameraMove::trackPlayer() {
    const platform::Vec3 c = transform().position();
    if (!playerObject) {
        stopTrackingPlayer();
        return;
    }
    const platform::Vec3 p = playerObject->transform().position();
    if (p.x == c.x && p.y == c.y) {
        lastTargetPosition = currTargetPosition = c;
        currLerpDistance = 1.0f;
        return;
    }
    // Starting from 0 makes this step's blend exactly cameraTrackingSpeed.
    currLerpDistance = 0.0f;
    lastTargetPosition = c;
    currTargetPosition = {p.x + offsetX, c.y, c.z};
}

void CameraMove::stopTrackingPlayer() {
    lastTargetPosition = currTargetPosition = transform().position();
    currLerpDistance = 1.0f;
}

void CameraMove::OnPhysicsStep() {
    trackPlayer();
    currLerpDistance += cameraTrackingSpeed;
    const float t = std::clamp(currLerpDistance, 0.0f, 1.0f);
    transform().setPosition(lastTargetPosition + (currTargetPosition - lastTargetPosition) * t);
}

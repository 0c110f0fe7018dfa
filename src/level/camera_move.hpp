#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class GameObject;
}

// Sits on the level's camera and eases it horizontally towards a point offsetX ahead of the soldier:
// every physics step closes cameraTrackingSpeed of the remaining distance. The camera's y and z never
// change. Starts after the level controller, which finds the soldier.
class CameraMove : public platform::Component {
  public:
    platform::Ref<platform::GameObject> playerObject;  // the soldier's object, taken at start
    float cameraTrackingSpeed = 0.2f;   // fraction of the remaining distance covered per physics step
    platform::Vec3 lastTargetPosition;  // where the current easing starts
    platform::Vec3 currTargetPosition;  // where the current easing ends
    float currLerpDistance = 0.0f;      // easing parameter; read clamped to 0..1
    float offsetX = 1.5f;               // world units to the right of the soldier

    void OnStart() override;
    void OnPhysicsStep() override;
    // Restarts the easing from the camera's present position towards the soldier (held still when the
    // soldier stands exactly at the camera's x and y).
    void trackPlayer();
    // Holds the camera where it is until the next physics step resumes tracking.
    void stopTrackingPlayer();
};

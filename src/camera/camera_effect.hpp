#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class Animator;
class World;
}  // namespace platform

// Sits on the main camera: every explosion shakes the view and sounds the blast once; a bite flashes
// the screen. The shake is the camera animator's authored clip, whose events call ShakeX and ShakeY;
// the flash is the animator of an overlay picture in front of the scenery.
class CameraEffect : public platform::Component {
  public:
    CameraEffect();

    platform::Ref<platform::Animator> animator;   // the camera's animator, taken at start
    platform::Ref<platform::Animator> flashAnim;  // authored, optional: the overlay's animator
    int effectId = 0;                             // id of the trigger "effect"
    int flashId = 0;                              // id of the trigger "flash"
    platform::Vec2 shakeOffset;                   // world units the shake has moved the camera by

    // The shake trigger, then the explosion clip once. Each call sounds once, even several in a frame.
    void Effect();
    // The flash trigger on the overlay; nothing without one.
    void Flash();
    // Animation events of the shake clip: the camera stands `units` away from where it would be,
    // along x or y. The follow camera keeps easing underneath; a clip that ends on 0 leaves no trace.
    void ShakeX(float units);
    void ShakeY(float units);

    void OnStart() override;
    void OnDeactivate() override;
};

// The level's camera effect: the one on the main camera, as the level controller holds it; null when
// the main camera has none (or there is no camera).
CameraEffect* LevelCameraEffect(platform::World& world);

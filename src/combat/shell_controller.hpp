#pragma once
#include "combat/shot_effect_controller.hpp"

namespace platform {
class RigidBody2D;
}

// Which pool a shell returns to: shotgun shells to playerShellShotgunPool, pistol and rifle shells to
// playerShellPistolPool.
enum class ShellType : int { shotgun = 0, rifle = 1 };

// A pooled ejected shell: pushed backwards and up on activation, returned after `time` seconds.
class ShellController : public ShotEffectController {
  public:
    ShellType shellType = ShellType::shotgun;
    platform::Ref<platform::RigidBody2D> rigidBody;  // found on creation
    float speed = 0.0f;      // size of the ejection push, newtons over one physics step
    float time = 0.0f;       // seconds before the shell returns
    float deviation = 0.0f;  // horizontal part of the ejection direction; the vertical part is 1

    void OnCreate() override;
    // Schedules DestroyMe, fires "Shot", pushes (x, 1) * speed once with x = -deviation while the soldier
    // faces right (horizontal scale above 0) and +deviation otherwise.
    void OnActivate() override;
    // Back to the pool that made it (Pooled), detached, inactive and at rest.
    void DestroyMe() override;
};

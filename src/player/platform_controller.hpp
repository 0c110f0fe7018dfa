#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class RigidBody2D;
}

// A one-way platform: its solid collider `col` stands only for a soldier who entered the surrounding
// trigger zone from above the platform's origin (strictly above; a difference too small to normalise
// counts as not above). It starts solid; leaving the zone makes it passable.
class PlatformController : public platform::Component {
  public:
    platform::Ref<platform::Collider> col;       // the solid collider (designer)
    platform::Ref<platform::RigidBody2D> rigid;  // the platform's body, found at start

    void OnStart() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};

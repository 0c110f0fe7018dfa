#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class CapsuleCollider2D;
class GameObject;
}  // namespace platform

// A collapsing floor: `timeToBreak` seconds after the soldier first steps on it, its block and grate
// vanish, its effect shows and its supporting collider goes, once per level. Deals no damage.
class TrapController : public platform::Component {
  public:
    platform::Ref<platform::GameObject> effect;              // shown at the break
    platform::Ref<platform::GameObject> block;               // hidden at the break
    platform::Ref<platform::GameObject> grating;             // hidden at the break
    platform::Ref<platform::CapsuleCollider2D> ownCollider;  // disabled at the break
    bool worked = false;
    float timeToBreak = 0.0f;  // seconds from the step to the break

    void OnTriggerEnter(platform::Collider& other) override;
    void BlowUp();
};

#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class GameObject;
}

// Throws `go` at the soldier when an animation event calls Throw(): the object is moved here, stopped,
// given gravity and pushed with an impulse of `speed` (newton-seconds) toward the shared player position.
class AbleToThrow : public platform::Component {
  public:
    float speed = 5.0f;
    float yoffset = 0.0f;
    float torque = 0.0f;
    platform::Ref<platform::GameObject> go;  // must carry a rigid body

    void Throw();
};

#pragma once
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class RigidBody2D;
class SpriteRenderer;
}  // namespace platform

// A piece of drifting debris: on each activation it takes a random size and draw layer and a new
// course every 2 to 3 s, and goes back to the level's debris pool once it is off screen (checked 3 s
// after activation, then every 2 s). The helicopter's wind (a trigger tagged "Helicopter") blows it
// away once: its speed is multiplied on that first touch only, and it keeps that course.
class GarbageController : public platform::Component {
  public:
    platform::Ref<platform::RigidBody2D> rigidBody;
    std::vector<platform::Vec2> vectorList;  // base velocities, m/s; needs at least one
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    std::string sortingLayerFront;
    std::string sortingLayerBack;

    bool metHelicopter() const { return metHelicopter_; }

    void OnActivate() override;
    void ChangeVector();
    void DestroyMe();
    void OnTriggerEnter(platform::Collider& other) override;

  private:
    bool metHelicopter_ = false;
    bool reported_ = false;  // the empty course list was logged
};

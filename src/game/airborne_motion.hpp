#pragma once
#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"

// Moves its object through the air once started: the helicopter climbing away (its "flyaway" clip
// starts it by an animation event) and the supply plane crossing the sky. No physics: it flies through
// everything.
class AirborneMotion : public platform::Component {
  public:
    platform::Vec2 velocity;      // world units per second at the start (designer)
    platform::Vec2 acceleration;  // world units per second squared (designer)
    bool moving = false;          // (designer: true starts it at once)

    void StartMoving();
    void StopMoving();
    void OnFrame() override;

  private:
    platform::Vec2 current_;
    bool started_ = false;
};

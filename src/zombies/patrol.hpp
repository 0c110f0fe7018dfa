#pragma once
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class RigidBody2D;
}

// Walks the zombie back and forth over a stretch of floor centred where it last landed, and counts the
// seconds it has patrolled so the tree can reconsider now and then.
class Patrol : public platform::Component {
  public:
    using ChangeDirectionHandler = platform::Event<>;

    platform::Vec2 StartPoint;
    platform::Vec2 LeftPoint;
    platform::Vec2 RightPoint;
    platform::Vec2 velocity;  // world units per second
    platform::Ref<platform::RigidBody2D> _rigid;
    float speed = 1.0f;     // world units per second
    float distance = 3.0f;  // half-width of the stretch, world units
    bool changeDirection = false;
    float TimeToInterrupt = 5.0f;   // seconds
    float TimeInPatrooling = 0.0f;  // seconds
    ChangeDirectionHandler _changeDirection;

    // Centres the stretch on the object and restarts the walk to the right.
    void SetPosition();
    // One patrol pass: turn at the ends, count the frame, drive the body.
    void Patrolling();
    void ResetTimeInPatrooling() { TimeInPatrooling = 0.0f; }
    bool IfTimeToInterrupt() const { return TimeToInterrupt <= TimeInPatrooling; }
    void DeleteHandlers() { _changeDirection.Clear(); }

    void OnCreate() override { SetPosition(); }
    void OnActivate() override;

  private:
    void Turn();
};

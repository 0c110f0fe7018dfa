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

    platform::Vec2 startPoint;
    platform::Vec2 leftPoint;
    platform::Vec2 rightPoint;
    platform::Vec2 velocity;  // world units per second
    platform::Ref<platform::RigidBody2D> rigidBody;
    float speed = 1.0f;     // world units per second
    float distance = 3.0f;  // half-width of the stretch, world units
    bool changeDirection = false;
    float timeToInterrupt = 5.0f;   // seconds
    float timeInPatrolling = 0.0f;  // seconds
    ChangeDirectionHandler onChangeDirection;

    // Centres the stretch on the object and restarts the walk to the right.
    void SetPosition();
    // One patrol pass: turn at the ends, count the frame, drive the body.
    void Patrolling();
    void ResetTimeInPatrolling() { timeInPatrolling = 0.0f; }
    bool IfTimeToInterrupt() const { return timeToInterrupt <= timeInPatrolling; }
    void DeleteHandlers() { onChangeDirection.Clear(); }

    void OnCreate() override { SetPosition(); }
    void OnActivate() override;

  private:
    void Turn();
};

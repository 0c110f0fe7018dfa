/*
 * Walks the body between two end points, keeping the current heading in velocity from one call to
 * the next. SetPosition must run before Patrolling, as it sets the ends, the body and the first
 * heading.
 */
#include "zombies/patrol.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigid_body_2d.hpp"

EVAC_DESCRIBE(Patrol) {
    c.field("speed", &Patrol::speed).field("distance", &Patrol::distance);
    c.field("timeToInterrupt", &Patrol::timeToInterrupt);
}

void Patrol::SetPosition() {
    startPoint = transform().position().xy();
    leftPoint = {startPoint.x - distance, startPoint.y};
    rightPoint = {startPoint.x + distance, startPoint.y};
    rigidBody = GetComponent<platform::RigidBody2D>();
    velocity = {speed, 0.0f};
}

void Patrol::OnActivate() {
    timeInPatrolling = 0.0f;
    DeleteHandlers();
}

void Patrol::Turn() {
    changeDirection = true;
    // Handlers run before the reversal, so they still see the old velocity.
    if (onChangeDirection.size() > 0) onChangeDirection.Invoke();
    velocity = -velocity;
}

void Patrol::Patrolling() {
    changeDirection = false;
    const float x = transform().position().x;
    // Only an outward heading turns: at 3.1 with the end at 3 the zombie reverses once, then walks
    // back in without flipping again.
    if (velocity.x > 0.0f && x > rightPoint.x && !changeDirection) Turn();
    if (velocity.x < 0.0f && x < leftPoint.x && !changeDirection) Turn();
    timeInPatrolling += world().time().deltaTime;
    if (auto* body = rigidBody.get()) body->setVelocity(velocity);
}

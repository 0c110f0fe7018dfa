/*
 * Walks a body back and forth between two points at equal distance from a start point. SetPosition
 * must run before Patrolling, because it fixes the ends, finds the body and sets the first
 * velocity.
 */
#include "zombies/patrol.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigid_body_2d.hpp"

EVAC_DESCRIBE(Patrol) {
    c.field("speed", &Patrol::speed).field("distance", &Patrol::distance);
    c.field("TimeToInterrupt", &Patrol::TimeToInterrupt);
}

void Patrol::SetPosition() {
    StartPoint = transform().position().xy();
    LeftPoint = {StartPoint.x - distance, StartPoint.y};
    RightPoint = {StartPoint.x + distance, StartPoint.y};
    _rigid = GetComponent<platform::RigidBody2D>();
    velocity = {speed, 0.0f};
}

void Patrol::OnActivate() {
    TimeInPatrooling = 0.0f;
    DeleteHandlers();
}

void Patrol::Turn() {
    changeDirection = true;
    // Handlers run before the velocity flips, so they still see the old direction.
    if (_changeDirection.size() > 0) _changeDirection.Invoke();
    velocity = -velocity;
}

void Patrol::Patrolling() {
    changeDirection = false;
    const float x = transform().position().x;
    // With start x = 10 and distance = 3 the ends are 7 and 13; at 13.1 a rightward walk reverses.
    // Testing the direction too prevents a second turn while the body is still outside on its way
    // back.
    if (velocity.x > 0.0f && x > RightPoint.x && !changeDirection) Turn();
    if (velocity.x < 0.0f && x < LeftPoint.x && !changeDirection) Turn();
    TimeInPatrooling += world().time().deltaTime;
    if (auto* body = _rigid.get()) body->setVelocity(velocity);
}

/*
 * Moves an object by its own velocity and acceleration each frame, with StartMoving and StopMoving
 * as the switches.
 */
#include "game/airborne_motion.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(AirborneMotion) {
    c.field("velocity", &AirborneMotion::velocity).field("acceleration", &AirborneMotion::acceleration);
    c.field("moving", &AirborneMotion::moving);
    c.op("StartMoving", &AirborneMotion::StartMoving);
    c.op("StopMoving", &AirborneMotion::StopMoving);
}

void AirborneMotion::StartMoving() {
    current_ = velocity;
    started_ = true;
    moving = true;
}

void AirborneMotion::StopMoving() {
    // current_ and started_ are kept, so setting `moving` again resumes at the old speed, while
    // StartMoving begins again from `velocity`.
    moving = false;
}

void AirborneMotion::OnFrame() {
    if (!moving) return;
    // Covers `moving` set true in the data, where nothing has yet copied `velocity` into current_.
    if (!started_) StartMoving();
    const float dt = world().time().deltaTime;
    // Speed changes before position: from rest with acceleration 2 and dt 0.5, speed becomes 1 and
    // this frame already moves 0.5.
    current_ += acceleration * dt;
    const platform::Vec3 p = transform().position();
    transform().setPosition({p.x + current_.x * dt, p.y + current_.y * dt, p.z});
}

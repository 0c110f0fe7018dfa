/*
 * Reads the soldier's settings, his body and the world's physics once and returns them as a plain
 * Mover, which does not follow later changes to them.
 */
#include "level/soldier_mover.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "player/my_player_controller.hpp"

Mover SoldierMover(const MyPlayerController& soldier) {
    const MyCharacterController::MovementSettings& m = soldier.movementSettings;
    const platform::RigidBody2D* body = soldier.gameObject().GetComponent<platform::RigidBody2D>();
    // Without a body, or with a mass that is not positive, 1 stands in, so the division below is
    // always defined.
    const float mass = body && body->mass > 0.0f ? body->mass : 1.0f;
    const float scale = body ? body->gravityScale : 1.0f;
    Mover mover;
    mover.runSpeed = m.speedX;
    mover.jumpSpeed = m.speedY / mass;
    // Downward gravity has a negative y and the mover wants it positive: -9.81 with scale 2
    // becomes 19.62. The fall limit is negated in the same way.
    mover.gravity = -platform::PhysicsWorld::Of(soldier.world()).gravity().y * scale;
    mover.airPull = soldier.bonusGrav;
    mover.fallSpeedLimit = -soldier.velocityYLimit;
    mover.step = soldier.world().time().fixedDeltaTime;
    mover.deadlyFall = soldier.distanceToAltitudeDeath;
    // Top of the standing collider above the object's origin: offset 0.9 and size 1.8 give 0.9 +
    // 0.9 = 1.8.
    mover.height = std::max(m.colliderOffsetStandUp.y + m.colliderSizeStandUp.y * 0.5f, 0.0f);
    return mover;
}

/*
 * Sets a climbing zombie's vertical velocity and tells its owner when the climb is over.
 * spawnPosType steers both halves: down means rising, with moveUp and CheckWall, and up means
 * descending, with moveDown and CheckWallDown. The floor to pass is kept in targetPosition between
 * calls, so one call finds it and later ones compare heights with it. OnActivate must run before
 * Move, since it draws the speeds.
 */
#include "zombies/move_on_the_walls.hpp"
#include "game/level_state.hpp"

#include <vector>

#include "camera/player_position.hpp"
#include "game/resources_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "zombies/zombie_controller.hpp"

using platform::PhysicsWorld;
using platform::Vec2;

EVAC_DESCRIBE(MoveOnTheWalls) {
    using M = MoveOnTheWalls;
    c.field("distance", &M::distance).field("radius", &M::radius).field("animator", &M::animator);
    c.field("rigidBody", &M::rigidBody).field("spawnPosType", &M::spawnPosType).field("owner", &M::owner);
    c.field("rayLayer", &M::rayLayer).field("layerMoveFromDown", &M::layerMoveFromDown);
    c.field("layer2", &M::layer2);
    c.field("climbOffsetUp", &M::climbOffsetUp).field("climbOffsetDown", &M::climbOffsetDown);
}

Vec2 MoveOnTheWalls::Position() const {
    return transform().position().xy();
}

// Without a body this reads as zero, so neither redirection in CheckIfNeedToStop can happen.
Vec2 MoveOnTheWalls::Velocity() const {
    auto* body = rigidBody.get();
    return body ? body->velocity() : Vec2{};
}

void MoveOnTheWalls::SetVelocity(Vec2 v) {
    if (auto* body = rigidBody.get()) body->setVelocity(v);
}

void MoveOnTheWalls::OnActivate() {
    // Room for the query results, made when the pool makes the zombie rather than in play.
    hits_.reserve(16);   // a ray down through a level of several storeys crosses every floor
    found_.reserve(16);  // a climber among a crowd finds many shapes in its circle
    const ResourcesController& res = ResourcesController::Of(world());
    minSpeedY = res.enemyMinSpeedY;
    maxSpeedY = res.enemyMaxSpeedY;
    platform::Random& random = world().random();
    moveUp = {0.0f, random.Range(minSpeedY, maxSpeedY)};
    // The bounds are negated so that a descent points down; a separate draw lets one zombie rise
    // and descend at different speeds.
    moveDown = {0.0f, random.Range(-minSpeedY, -maxSpeedY)};
    targetPosition = {};
}

void MoveOnTheWalls::Move() {
    if (!CheckIfThereIsBackGround()) {
        if (auto* z = owner.get()) z->SetIsClimbing(false);
    }
    if (spawnPosType == EnemySpawnController::SpawnPosType::down) {
        SetVelocity(moveUp);
    } else if (spawnPosType == EnemySpawnController::SpawnPosType::up) {
        SetVelocity(moveDown);
    }
}

bool MoveOnTheWalls::CheckIfThereIsBackGround() {
    const Vec2 at = Position();
    PhysicsWorld::Of(world()).OverlapCircleAll(at, radius, layer2, found_);
    // Touching the circle is not enough: the zombie's own position must lie within the collider's
    // bounds. With a radius of 0.2, a wall whose edge is 0.1 away is found but does not count.
    for (const auto& c : found_)
        if (platform::Collider* collider = c.get(); collider && collider->bounds().Contains(at)) return true;
    return false;
}

// True is reported once per floor, as the check that succeeds also stops the body and clears the
// target; the next call starts a new search.
bool MoveOnTheWalls::CheckIfTimeToWalk() {
    switch (spawnPosType) {
        case EnemySpawnController::SpawnPosType::up:
            return CheckWallDown();
        case EnemySpawnController::SpawnPosType::down:
            return CheckWall();
    }
    return false;
}

bool MoveOnTheWalls::CheckWall() {
    const Vec2 at = Position();
    if (targetPosition == Vec2{}) {
        const platform::RaycastHit hit =
            PhysicsWorld::Of(world()).Raycast(at, {0.0f, 1.0f}, distance, layerMoveFromDown);
        if (hit && hit.gameObject) {
            const Vec2 toHit = (hit.gameObject->transform().position().xy() - at).normalized();
            if (toHit.y > 0.0f) targetPosition = hit.point;
        }
    }
    // With the zombie at y 2 and a floor hit at 5, this stays false up to 5 and turns true just
    // above it. With no floor in reach, the ray is cast again on the next call.
    if (targetPosition != Vec2{} && targetPosition.y < at.y) {
        SetVelocity({});
        targetPosition = {};
        return true;
    }
    return false;
}

bool MoveOnTheWalls::CheckWallDown() {
    const Vec2 at = Position();
    if (targetPosition == Vec2{}) {
        const int n = PhysicsWorld::Of(world()).RaycastAll(at, {0.0f, -1.0f}, distance, rayLayer, hits_);
        if (n > 0) {
            // Three hits give index 1, a single hit index 0.
            const platform::RaycastHit& hit = hits_[n >= 2 ? 1 : 0];
            if (hit.gameObject) {
                const Vec2 toHit = (hit.gameObject->transform().position().xy() - at).normalized();
                if (toHit.y < 0.0f) targetPosition = hit.point;
            }
        }
    }
    if (targetPosition != Vec2{} && targetPosition.y > at.y) {
        SetVelocity({});
        targetPosition = {};
        return true;
    }
    return false;
}

void MoveOnTheWalls::CheckPlayerPosition() {
    spawnPosType = LevelState::Of(world()).soldierPosition.y > Position().y
                       ? EnemySpawnController::SpawnPosType::down
                       : EnemySpawnController::SpawnPosType::up;
}

// No climb is needed within a band around the soldier, edges included. With climbOffsetUp -1,
// climbOffsetDown 2 and the soldier at y 10, the band runs from 9 to 12.
bool MoveOnTheWalls::HasToClimb() const {
    const float y = transform().position().y;
    const float playerY = LevelState::Of(world()).soldierPosition.y;
    return y > playerY + climbOffsetDown || y < playerY + climbOffsetUp;
}

bool MoveOnTheWalls::CheckIfNeedToStop() {
    ZombieController* z = owner.get();
    if (!z) return true;
    const Vec2 at = Position();
    const float playerY = LevelState::Of(world()).soldierPosition.y;
    const float vy = Velocity().y;
    const bool free = z->IsClimbing() && !z->HasMetObstacle();
    if (playerY > at.y && vy < 0.0f && targetPosition.y < playerY && free) {
        spawnPosType = EnemySpawnController::SpawnPosType::down;
        // A target left from the descent lies below the zombie, so CheckWall counts it as passed:
        // at y 4 with a target at 1, it zeroes the velocity and clears the target. The next Move
        // sends the zombie up, and the next CheckWall looks for a floor above.
        CheckWall();
        return false;
    }
    // With the soldier at y 2 the zombie must be above 5, and with a distance of 10 the floor must
    // be within 4 units below it.
    if (at.y > playerY + 3.0f && vy > 0.0f && free) {
        if (PhysicsWorld::Of(world()).Raycast(at, {0.0f, -1.0f}, distance / 2.5f, layerMoveFromDown)) {
            z->SetIsClimbing(false);
            return false;
        }
    }
    return true;
}

void MoveOnTheWalls::ChangeDirectionToUp() {
    spawnPosType = EnemySpawnController::SpawnPosType::down;
    CheckWall();
}

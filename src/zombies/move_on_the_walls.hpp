#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"
#include "platform/physics/raycast_hit.hpp"
#include "zombies/enemy_spawn_controller.hpp"

namespace platform {
class Animator;
class Collider;
class RigidBody2D;
}  // namespace platform
class ZombieController;

// Moves a climbing zombie straight up or down a wall until it passes the floor it heads for, using
// physics queries only: a ray along the wall finds the floor edge, a circle test checks that a climbable
// background is still behind the zombie, a short ray lets a rising zombie drop onto a floor it came up
// through. Distances in world units; velocities in world units per second.
class MoveOnTheWalls : public platform::Component {
  public:
    float distance = 10.0f;  // length of the rays along the wall
    float radius = 0.2f;     // radius of the background test
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::RigidBody2D> rigidBody;
    float maxSpeedY = 0.0f;
    float minSpeedY = 0.0f;
    EnemySpawnController::SpawnPosType spawnPosType = EnemySpawnController::SpawnPosType::up;
    platform::Ref<ZombieController> owner;
    unsigned rayLayer = 0;           // floors a descent looks for
    unsigned layerMoveFromDown = 0;  // floors an ascent and the drop test look for
    unsigned layer2 = 0;             // climbable background
    platform::Vec2 moveUp;
    platform::Vec2 moveDown;
    platform::Vec2 targetPosition;  // the floor point to pass; (0, 0) means none
    float climbOffsetUp = 0.0f;
    float climbOffsetDown = 0.0f;

    void Move();
    bool CheckIfTimeToWalk();
    bool CheckWall();
    bool CheckWallDown();
    bool CheckIfThereIsBackGround();
    void CheckPlayerPosition();
    bool HasToClimb() const;
    void SetTransformTargetIfPlayerBellow() { CheckWallDown(); }
    bool CheckIfNeedToStop();
    void ChangeDirectionToUp();
    void HasMetObstacles() { spawnPosType = EnemySpawnController::SpawnPosType::up; }

    // Draws this life's climbing speeds; a target left from an interrupted earlier life is dropped.
    void OnActivate() override;

  private:
    platform::Vec2 Position() const;
    platform::Vec2 Velocity() const;
    void SetVelocity(platform::Vec2 v);

    // Query results, kept so that a climbing frame allocates nothing.
    std::vector<platform::RaycastHit> hits_;
    std::vector<platform::Ref<platform::Collider>> found_;
};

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
    platform::Ref<platform::Animator> _anim;
    platform::Ref<platform::RigidBody2D> _rigid;
    float MaxSpeedY = 0.0f;
    float MinSpeedY = 0.0f;
    EnemySpawnController::SpawnPosType _spawnPosType = EnemySpawnController::SpawnPosType::up;
    platform::Ref<ZombieController> _zombie;
    unsigned _layer = 0;                 // floors a descent looks for
    unsigned _layer_move_from_down = 0;  // floors an ascent and the drop test look for
    unsigned _layer2 = 0;                // climbable background
    platform::Vec2 moveUp;
    platform::Vec2 moveDown;
    platform::Vec2 _targetPosition;  // the floor point to pass; (0, 0) means none
    float climbOffsetUp = 0.0f;
    float climbOffsetDown = 0.0f;

    void Move();
    bool CheckIfTimeToWalk();
    bool CheckWall();
    bool CheckWallDown();
    bool CkeckIfThereIsBackGround();
    void CheckPlayerPosition();
    bool HasToClimb() const;
    void SetTransformTargetIfPlayerBellow() { CheckWallDown(); }
    bool CheckIfNeedToStop();
    void ChangeDirectionToUp();
    void HasMetObstacles() { _spawnPosType = EnemySpawnController::SpawnPosType::up; }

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

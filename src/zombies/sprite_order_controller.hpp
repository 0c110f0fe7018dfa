#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class RigidBody2D;
class SpriteRenderer;
}  // namespace platform
class MoveOnTheWalls;
class ZombieController;

// Draws a climbing zombie in the wall's sorting layer and a walking one in the ground's, switching back
// shortly before a descending zombie lands.
class SpriteOrderController : public platform::Component {
  public:
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    platform::Ref<platform::RigidBody2D> rigidBody;
    platform::Ref<ZombieController> owner;
    platform::Ref<MoveOnTheWalls> wallClimbing;
    int sortingLayerOnWall = 0;     // sorting-layer id
    int sortingLayerOnGround = 0;   // sorting-layer id
    float distanceToGround = 0.5f;  // world units above the target

    void OnFrame() override;
};

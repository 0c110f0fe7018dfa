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
class SprireOrderController : public platform::Component {
  public:
    platform::Ref<platform::SpriteRenderer> _render;
    platform::Ref<platform::RigidBody2D> _ridgit;
    platform::Ref<ZombieController> _zombie;
    platform::Ref<MoveOnTheWalls> _walls;
    int SortingLayerOnWall = 0;     // sorting-layer id
    int SortingLayerOnGround = 0;   // sorting-layer id
    float distanceToGround = 0.5f;  // world units above the target

    void OnFrame() override;
};

/*
 * Chooses the sorting layer of the sprite each frame from the zombie's climbing flag and, during a
 * climb, from its vertical speed and its height difference to the wall target. The setter is
 * called just when the layer would change.
 */
#include "zombies/sprire_order_controller.hpp"

#include <cmath>

#include "platform/core/describe.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "zombies/move_on_the_walls.hpp"
#include "zombies/zombie_controller.hpp"

EVAC_DESCRIBE(SprireOrderController) {
    using S = SprireOrderController;
    c.field("_render", &S::_render).field("_ridgit", &S::_ridgit).field("_zombie", &S::_zombie);
    c.field("_walls", &S::_walls).field("SortingLayerOnWall", &S::SortingLayerOnWall);
    c.field("SortingLayerOnGround", &S::SortingLayerOnGround).field("distanceToGround", &S::distanceToGround);
}

void SprireOrderController::OnFrame() {
    platform::SpriteRenderer* render = _render.get();
    ZombieController* zombie = _zombie.get();
    MoveOnTheWalls* walls = _walls.get();
    platform::RigidBody2D* body = _ridgit.get();
    if (!render || !zombie || !walls || !body) return;
    const int layer = render->sortingLayerID();
    const bool climbing = zombie->IsClimbing();
    if (!climbing) {
        if (layer != SortingLayerOnGround) render->setSortingLayerID(SortingLayerOnGround);
        return;
    }
    const float vy = body->velocity().y;
    const float h = std::abs(transform().position().y - walls->_targetPosition.y);
    // Moving down with the default 0.5, a zombie 0.6 from the target height stays in the wall
    // layer and at 0.4 takes the ground layer. A climber with zero vertical speed matches neither
    // branch and keeps its layer.
    if (vy < 0.0f) {
        if (h < distanceToGround) {
            if (layer != SortingLayerOnGround) render->setSortingLayerID(SortingLayerOnGround);
        } else if (layer != SortingLayerOnWall) {
            render->setSortingLayerID(SortingLayerOnWall);
        }
    } else if (vy > 0.0f && layer != SortingLayerOnWall) {
        render->setSortingLayerID(SortingLayerOnWall);
    }
}

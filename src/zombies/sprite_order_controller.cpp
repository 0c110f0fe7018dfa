/*
 * Picks a zombie's sorting layer each frame from its climbing flag, vertical speed and remaining
 * height to the climb target, setting it only when it differs from the renderer's current one.
 */
#include "zombies/sprite_order_controller.hpp"

#include <cmath>

#include "platform/core/describe.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "zombies/move_on_the_walls.hpp"
#include "zombies/zombie_controller.hpp"

EVAC_DESCRIBE(SpriteOrderController) {
    using S = SpriteOrderController;
    c.field("spriteRenderer", &S::spriteRenderer).field("rigidBody", &S::rigidBody).field("owner", &S::owner);
    c.field("wallClimbing", &S::wallClimbing).field("sortingLayerOnWall", &S::sortingLayerOnWall);
    c.field("sortingLayerOnGround", &S::sortingLayerOnGround).field("distanceToGround", &S::distanceToGround);
}

void SpriteOrderController::OnFrame() {
    platform::SpriteRenderer* render = spriteRenderer.get();
    ZombieController* zombie = owner.get();
    MoveOnTheWalls* walls = wallClimbing.get();
    platform::RigidBody2D* body = rigidBody.get();
    if (!render || !zombie || !walls || !body) return;
    const int layer = render->sortingLayerID();
    const bool climbing = zombie->IsClimbing();
    if (!climbing) {
        if (layer != sortingLayerOnGround) render->setSortingLayerID(sortingLayerOnGround);
        return;
    }
    // A climber whose vertical speed is exactly 0 passes neither test below and keeps the layer it
    // has.
    const float vy = body->velocity().y;
    // The distance is unsigned, so a position just below the target counts as near too. With the
    // default 0.5 and a target at y 2.0, a faller at 2.8 stays in the wall's layer and one at 2.3
    // gets the ground's.
    const float h = std::abs(transform().position().y - walls->targetPosition.y);
    if (vy < 0.0f) {
        if (h < distanceToGround) {
            if (layer != sortingLayerOnGround) render->setSortingLayerID(sortingLayerOnGround);
        } else if (layer != sortingLayerOnWall) {
            render->setSortingLayerID(sortingLayerOnWall);
        }
    } else if (vy > 0.0f && layer != sortingLayerOnWall) {
        render->setSortingLayerID(sortingLayerOnWall);
    }
}

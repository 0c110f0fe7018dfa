/*
 * Adds the zombie's parts to the shared character body: its type, its collider and three more
 * animator parameters. Each override lets the shared code run first and then does its own part.
 * The values sent to the animator come from movementSettings, while the parameter ids come from
 * animationSettings.
 */
#include "zombies/base_zombie_controller.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/physics/box_collider_2d.hpp"

// Described on its own so that the component below can list the whole struct as one field. The
// entries also cover members inherited from Movement, such as speedX and facingRight.
EVAC_DESCRIBE(BaseZombieController::MovementSettings) {
    using M = BaseZombieController::MovementSettings;
    c.field("initSpeedX", &M::initSpeedX).field("initSpeedY", &M::initSpeedY);
    c.field("speedX", &M::speedX).field("speedY", &M::speedY);
    c.field("crawlSpeedBooster", &M::crawlSpeedBooster);
    c.field("isCrawling", &M::isCrawling)
        .field("IsClimbing", &M::IsClimbing)
        .field("IsGrounded", &M::IsGrounded);
    c.field("maxSpeedX", &M::maxSpeedX).field("maxSpeedY", &M::maxSpeedY);
    c.field("facingRight", &M::facingRight).field("velocity", &M::velocity);
    c.field("colliderSizeStandUp", &M::colliderSizeStandUp)
        .field("colliderOffsetStandUp", &M::colliderOffsetStandUp);
    c.field("colliderSizeCrawl", &M::colliderSizeCrawl).field("colliderOffsetCrawl", &M::colliderOffsetCrawl);
    c.field("deadType", &M::deadType).field("hitType", &M::hitType).field("attackType", &M::attackType);
}

EVAC_DESCRIBE(BaseZombieController) {
    c.base<CharacterBody>();
    using B = BaseZombieController;
    c.field("ownCollider", &B::ownCollider);
    c.field("movementSettings", &B::movementSettings);
}

BaseZombieController::BaseZombieController() {
    // These members are inherited, so they are assigned in the body, after the base constructor
    // has run, and replace whatever it set.
    entityType = EntityType::character;
    attackLayerIndex = 0;
}

void BaseZombieController::InitComponents() {
    CharacterBody::InitComponents();
    // Replaces any collider set in the data with the one on this object, or with none when the
    // object has no box collider.
    ownCollider = GetComponent<platform::BoxCollider2D>();
}

void BaseZombieController::OnAnimate() {
    // PushBody does the shared part and hands back the animator; null means there is none to
    // receive the zombie's own parameters.
    platform::Animator* anim = PushBody();
    if (!anim) return;
    const AnimationSettings& a = animationSettings;
    const MovementSettings& m = movementSettings;
    anim->SetInteger(a.hitTypeId, m.hitType);
    anim->SetBool(a.isClimbingId, m.IsClimbing);
    anim->SetInteger(a.attackTypeId, m.attackType);
}

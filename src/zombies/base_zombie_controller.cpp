#include "zombies/base_zombie_controller.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"

using platform::Animator;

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

EVAC_DESCRIBE(BaseZombieController::AnimationSettings) {
    using A = BaseZombieController::AnimationSettings;
    c.field("attackPlaybackSpeed", &A::attackPlaybackSpeed)
        .field("attackRunPlaybackSpeed", &A::attackRunPlaybackSpeed);
}

EVAC_DESCRIBE(BaseZombieController) {
    c.base<Entity>();
    using B = BaseZombieController;
    c.field("attackLayerIndex", &B::attackLayerIndex);
    c.field("ownCollider", &B::ownCollider);
    c.field("movementSettings", &B::movementSettings);
    c.field("animationSettings", &B::animationSettings);
    c.field("initState", &B::initState);
}

BaseZombieController::AnimationSettings::AnimationSettings()
    : speedXId(Animator::StringToHash("speedX")),
      speedYId(Animator::StringToHash("speedY")),
      deadTypeId(Animator::StringToHash("deadType")),
      hitTypeId(Animator::StringToHash("hitType")),
      isCrawlingId(Animator::StringToHash("IsCrawling")),
      isFiringId(Animator::StringToHash("IsFiring")),
      jumpId(Animator::StringToHash("jump")),
      isGroundedId(Animator::StringToHash("IsGrounded")),
      hitId(Animator::StringToHash("HIT")),
      deadId(Animator::StringToHash("DEAD")),
      landingId(Animator::StringToHash("LANDING")),
      attackSpeed(Animator::StringToHash("attackSpeed")),
      attackRunSpeed(Animator::StringToHash("attackRunSpeed")),
      isClimbingId(Animator::StringToHash("IsClimbing")),
      screamId(Animator::StringToHash("SCREAM")),
      attackTypeId(Animator::StringToHash("attackType")) {}

BaseZombieController::BaseZombieController() {
    entityType = EntityType::character;
}

void BaseZombieController::InitComponents() {
    platform::Transform& own = transform();
    bodyAnimator = nullptr;
    if (own.childCount() > 0) bodyAnimator = own.GetChild(0)->gameObject().GetComponent<Animator>();
    ownTransform = &own;
    rigidBody = GetComponent<platform::RigidBody2D>();
    ownCollider = GetComponent<platform::BoxCollider2D>();
    currentState = initState;
}

void BaseZombieController::OnAnimate() {
    Animator* anim = bodyAnimator.get();
    if (!anim) return;
    const AnimationSettings& a = animationSettings;
    const MovementSettings& m = movementSettings;
    const platform::Vec2 v = Velocity();
    anim->SetFloat(a.speedXId, std::abs(v.x));
    anim->SetFloat(a.speedYId, v.y);
    anim->SetBool(a.isCrawlingId, m.isCrawling);
    anim->SetBool(a.isGroundedId, m.IsGrounded);
    anim->SetBool(a.isFiringId, IsFiring());
    anim->SetInteger(a.deadTypeId, m.deadType);
    anim->SetInteger(a.hitTypeId, m.hitType);
    anim->SetFloat(a.attackSpeed, a.attackPlaybackSpeed);
    anim->SetFloat(a.attackRunSpeed, a.attackRunPlaybackSpeed);
    anim->SetBool(a.isClimbingId, m.IsClimbing);
    anim->SetInteger(a.attackTypeId, m.attackType);
}

void BaseZombieController::OnMovement() {
    SetVelocity(movementSettings.velocity);
}

void BaseZombieController::Flip() {
    const float vx = Velocity().x;
    const bool facingRight = movementSettings.facingRight;
    if ((facingRight && vx > 0.0f) || (!facingRight && vx < 0.0f)) return;
    ToggleFacing();
}

void BaseZombieController::ToggleFacing() {
    movementSettings.facingRight = !movementSettings.facingRight;
    platform::Vec3 s = transform().localScale();
    s.x = -s.x;
    transform().setLocalScale(s);
}

platform::Vec2 BaseZombieController::Velocity() const {
    auto* body = rigidBody.get();
    return body ? body->velocity() : platform::Vec2{};
}

void BaseZombieController::SetVelocity(platform::Vec2 v) {
    if (auto* body = rigidBody.get()) body->setVelocity(v);
}

/*
 * Holds the zombie's body state and passes it between the settings records, the rigid body and the
 * animator. InitComponents has to run first, because it fills the references the other methods
 * use. OnMovement writes the wanted velocity to the body, and OnAnimate reads the body's actual
 * velocity back for the animator. Flip uses that same actual velocity to choose the facing.
 */
#include "zombies/base_zombie_controller.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"

using platform::Animator;

EVAC_DESCRIBE(BaseZombieController::MovementSettings) {
    using M = BaseZombieController::MovementSettings;
    c.field("InitSpeedX", &M::InitSpeedX).field("InitSpeedY", &M::InitSpeedY);
    c.field("speedX", &M::speedX).field("speedY", &M::speedY);
    c.field("CrawlSpeedBooster", &M::CrawlSpeedBooster);
    c.field("IsCrawling", &M::IsCrawling)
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
    // Only the two playback factors are described; the parameter ids are computed by the
    // constructor and need no authoring.
    c.field("_attackSpeed", &A::_attackSpeed).field("_attackRunSpeed", &A::_attackRunSpeed);
}

EVAC_DESCRIBE(BaseZombieController) {
    c.base<Entity>();
    using B = BaseZombieController;
    c.field("attack_layer_index", &B::attack_layer_index);
    c.field("_collider", &B::_collider);
    c.field("_movementSettings", &B::_movementSettings);
    c.field("_animationSettings", &B::_animationSettings);
    c.field("initState", &B::initState);
}

// These strings must match the parameter names in the animator controller. attackSpeed and
// attackRunSpeed are ids too; the factors sent under them are the fields with a leading
// underscore.
BaseZombieController::AnimationSettings::AnimationSettings()
    : speedXId(Animator::StringToHash("speedX")),
      speedYId(Animator::StringToHash("speedY")),
      deadTypeId(Animator::StringToHash("deadType")),
      hitTypeId(Animator::StringToHash("hitType")),
      IsCrawlingId(Animator::StringToHash("IsCrawling")),
      IsFiringId(Animator::StringToHash("IsFiring")),
      jumpId(Animator::StringToHash("jump")),
      IsGroundedId(Animator::StringToHash("IsGrounded")),
      hitId(Animator::StringToHash("HIT")),
      deadId(Animator::StringToHash("DEAD")),
      landingId(Animator::StringToHash("LANDING")),
      attackSpeed(Animator::StringToHash("attackSpeed")),
      attackRunSpeed(Animator::StringToHash("attackRunSpeed")),
      IsClimbingId(Animator::StringToHash("IsClimbing")),
      screamId(Animator::StringToHash("SCREAM")),
      attackTypeId(Animator::StringToHash("attackType")) {}

BaseZombieController::BaseZombieController() {
    entityType = EntityType::character;
}

void BaseZombieController::InitComponents() {
    platform::Transform& own = transform();
    _animator = nullptr;
    // The animator is expected on the first child, so child order matters. With no child the
    // reference stays null and OnAnimate does nothing.
    if (own.childCount() > 0) _animator = own.GetChild(0)->gameObject().GetComponent<Animator>();
    _transform = &own;
    _rigid = GetComponent<platform::RigidBody2D>();
    _collider = GetComponent<platform::BoxCollider2D>();
    // Starts from the authored state; previousState is not touched here.
    currentState = initState;
}

void BaseZombieController::OnAnimate() {
    Animator* anim = _animator.get();
    if (!anim) return;
    const AnimationSettings& a = _animationSettings;
    const MovementSettings& m = _movementSettings;
    const platform::Vec2 v = Velocity();
    // The horizontal speed goes out without its sign, because direction is shown by mirroring the
    // object; the vertical one keeps its sign to tell rising from falling. A velocity of (-3, -2)
    // is sent as 3 and -2.
    anim->SetFloat(a.speedXId, std::abs(v.x));
    anim->SetFloat(a.speedYId, v.y);
    anim->SetBool(a.IsCrawlingId, m.IsCrawling);
    anim->SetBool(a.IsGroundedId, m.IsGrounded);
    // Asked through the virtual call, so a derived class can decide firing by its own rule.
    anim->SetBool(a.IsFiringId, IsFiring());
    anim->SetInteger(a.deadTypeId, m.deadType);
    anim->SetInteger(a.hitTypeId, m.hitType);
    anim->SetFloat(a.attackSpeed, a._attackSpeed);
    anim->SetFloat(a.attackRunSpeed, a._attackRunSpeed);
    anim->SetBool(a.IsClimbingId, m.IsClimbing);
    anim->SetInteger(a.attackTypeId, m.attackType);
}

void BaseZombieController::OnMovement() {
    // Replaces both velocity components, so whoever sets _movementSettings.velocity must supply
    // the vertical part as well.
    SetVelocity(_movementSettings.velocity);
}

void BaseZombieController::Flip() {
    const float vx = Velocity().x;
    const bool facingRight = _movementSettings.facingRight;
    // Returns when facing and travel agree. Facing right at x speed -2 passes this test and turns
    // the zombie left.
    if ((facingRight && vx > 0.0f) || (!facingRight && vx < 0.0f)) return;
    ToggleFacing();
}

void BaseZombieController::ToggleFacing() {
    // The flag and the sign of the scale change together; changing one alone would make Flip judge
    // the wrong direction. Only the sign changes, so a scale of 1.5 becomes -1.5 and the size is
    // kept.
    _movementSettings.facingRight = !_movementSettings.facingRight;
    platform::Vec3 s = transform().localScale();
    s.x = -s.x;
    transform().setLocalScale(s);
}

platform::Vec2 BaseZombieController::Velocity() const {
    auto* body = _rigid.get();
    // Without a rigid body the velocity reads as zero, so callers need no check of their own.
    return body ? body->velocity() : platform::Vec2{};
}

void BaseZombieController::SetVelocity(platform::Vec2 v) {
    if (auto* body = _rigid.get()) body->setVelocity(v);
}

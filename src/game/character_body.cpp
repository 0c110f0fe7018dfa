/*
 * Keeps a character's animator and rigid body in step with its movement state. InitComponents
 * fills the references that the animator push and the velocity calls go through; while one is
 * empty, those calls do nothing or read a zero velocity. Movement data is reached through the
 * virtual movement(), so the same code works on each kind's own settings.
 */
#include "game/character_body.hpp"

#include <cmath>

#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/rigid_body_2d.hpp"

using platform::Animator;

EVAC_DESCRIBE(CharacterBody::AnimationSettings) {
    using A = CharacterBody::AnimationSettings;
    // The parameter ids are left out of the description because the constructor computes them from
    // their names; the playback factors are plain authored values.
    c.field("attackPlaybackSpeed", &A::attackPlaybackSpeed);
    c.field("attackRunPlaybackSpeed", &A::attackRunPlaybackSpeed);
}

EVAC_DESCRIBE(CharacterBody) {
    c.base<Entity>();
    using B = CharacterBody;
    c.field("attackLayerIndex", &B::attackLayerIndex);
    c.field("animationSettings", &B::animationSettings);
    c.field("initState", &B::initState);
}

CharacterBody::AnimationSettings::AnimationSettings()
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
      climbId(Animator::StringToHash("CLIMB")),
      isClimbingId(Animator::StringToHash("IsClimbing")),
      screamId(Animator::StringToHash("SCREAM")),
      attackTypeId(Animator::StringToHash("attackType")) {}

void CharacterBody::InitComponents() {
    platform::Transform& own = transform();
    bodyAnimator = nullptr;
    // The count is checked before GetChild(0) is asked for. Child order matters: with another
    // object placed first, its animator, or none, would be taken.
    if (own.childCount() > 0) bodyAnimator = own.GetChild(0)->gameObject().GetComponent<Animator>();
    ownTransform = &own;
    rigidBody = GetComponent<platform::RigidBody2D>();
    currentState = initState;
}

Animator* CharacterBody::PushBody() {
    Animator* anim = bodyAnimator.get();
    if (!anim) return nullptr;
    const AnimationSettings& a = animationSettings;
    const Movement& m = movement();
    const platform::Vec2 v = Velocity();
    // The sign is dropped here, so running left at -3 and right at 3 both give speedX 3; speedY
    // keeps its sign to tell rising from falling.
    anim->SetFloat(a.speedXId, std::fabs(v.x));
    anim->SetFloat(a.speedYId, v.y);
    anim->SetBool(a.isCrawlingId, m.isCrawling);
    anim->SetBool(a.isGroundedId, m.IsGrounded);
    anim->SetBool(a.isFiringId, IsFiring());
    anim->SetInteger(a.deadTypeId, m.deadType);
    anim->SetFloat(a.attackSpeed, a.attackPlaybackSpeed);
    anim->SetFloat(a.attackRunSpeed, a.attackRunPlaybackSpeed);
    return anim;
}

void CharacterBody::OnMovement() {
    SetVelocity(movement().velocity);
}

void CharacterBody::TurnTowards(float x) {
    Movement& m = movement();
    // Facing left with x = -1 returns early; facing left with x = 1 fails both tests and turns.
    if ((m.facingRight && x > 0.0f) || (!m.facingRight && x < 0.0f)) return;
    ToggleFacing();
}

void CharacterBody::ToggleFacing() {
    Movement& m = movement();
    m.facingRight = !m.facingRight;
    platform::Vec3 s = transform().localScale();
    // Negating keeps the size, so 1.5 becomes -1.5, but it also keeps any earlier disagreement
    // with facingRight. Change the two together.
    s.x = -s.x;
    transform().setLocalScale(s);
}

platform::Vec2 CharacterBody::Velocity() const {
    auto* body = rigidBody.get();
    return body ? body->velocity() : platform::Vec2{};
}

void CharacterBody::SetVelocity(platform::Vec2 v) {
    if (auto* body = rigidBody.get()) body->setVelocity(v);
}

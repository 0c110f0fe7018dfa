/*
 * Supplies the shared behaviour of walking, firing characters: it finds the body and the child's
 * animator, feeds movement facts to animator parameters, mirrors the object to face its direction
 * and places blood at a hit. InitComponents has to run before OnAnimate and OnMovement, which do
 * nothing while their references are empty. _movementSettings links the steps: OnMovement and Flip
 * take the requested velocity from it, and OnAnimate its flags.
 */
#include "player/my_character_controller.hpp"

#include <cmath>

#include "combat/pool_object.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/rigid_body_2d.hpp"

EVAC_DESCRIBE(MyCharacterController::MovementSettings) {
    using MovementSettings = MyCharacterController::MovementSettings;
    c.field("speedX", &MovementSettings::speedX).field("speedY", &MovementSettings::speedY);
    c.field("facingRight", &MovementSettings::facingRight);
    c.field("colliderSizeStandUp", &MovementSettings::colliderSizeStandUp);
    c.field("colliderOffsetStandUp", &MovementSettings::colliderOffsetStandUp);
    c.field("colliderSizeCrawl", &MovementSettings::colliderSizeCrawl);
    c.field("colliderOffsetCrawl", &MovementSettings::colliderOffsetCrawl);
    c.field("deadType", &MovementSettings::deadType);
}

EVAC_DESCRIBE(MyCharacterController::AnimationSettings) {
    using AnimationSettings = MyCharacterController::AnimationSettings;
    c.field("_attackSpeed", &AnimationSettings::_attackSpeed);
    c.field("_attackRunSpeed", &AnimationSettings::_attackRunSpeed);
}

EVAC_DESCRIBE(MyCharacterController) {
    c.base<Entity>();
    using M = MyCharacterController;
    c.field("attack_layer_index", &M::attack_layer_index);
    c.field("_movementSettings", &M::_movementSettings);
    c.field("_animationSettings", &M::_animationSettings);
    c.field("initState", &M::initState);
    c.op("Attack", &M::Attack);
}

using platform::Animator;

MyCharacterController::AnimationSettings::AnimationSettings()
    : speedXId(Animator::StringToHash("speedX")),
      speedYId(Animator::StringToHash("speedY")),
      deadTypeId(Animator::StringToHash("deadType")),
      IsCrawlingId(Animator::StringToHash("IsCrawling")),
      IsFiringId(Animator::StringToHash("IsFiring")),
      jumpId(Animator::StringToHash("jump")),
      IsGroundedId(Animator::StringToHash("IsGrounded")),
      hitId(Animator::StringToHash("HIT")),
      deadId(Animator::StringToHash("DEAD")),
      landingId(Animator::StringToHash("LANDING")),
      attackSpeed(Animator::StringToHash("attackSpeed")),
      attackRunSpeed(Animator::StringToHash("attackRunSpeed")),
      climbId(Animator::StringToHash("CLIMB")) {}

void MyCharacterController::InitComponents() {
    // Cleared first, so that an object without children ends with no animator rather than one kept
    // from an earlier call.
    _animator = nullptr;
    if (transform().childCount() > 0) {
        _animator = transform().GetChild(0)->gameObject().GetComponent<platform::Animator>();
    }
    _transform = &transform();
    _rigid = GetComponent<platform::RigidBody2D>();
    currentState = initState;
}

void MyCharacterController::OnAnimate() {
    platform::Animator* anim = _animator.get();
    platform::RigidBody2D* rigid = _rigid.get();
    if (!anim || !rigid) return;
    const AnimationSettings& a = _animationSettings;
    const platform::Vec2 v = rigid->velocity();
    // Without its sign, the speed looks the same to the animator for walking left and right; the
    // vertical sign stays, so rising and falling differ. A body at (-3, 2) gives speedX 3 and
    // speedY 2.
    anim->SetFloat(a.speedXId, std::fabs(v.x));
    anim->SetFloat(a.speedYId, v.y);
    anim->SetBool(a.IsCrawlingId, _movementSettings.IsCrawling);
    anim->SetBool(a.IsGroundedId, _movementSettings.IsGrounded);
    anim->SetBool(a.IsFiringId, IsFiring());
    anim->SetInteger(a.deadTypeId, _movementSettings.deadType);
    anim->SetFloat(a.attackSpeed, a._attackSpeed);
    anim->SetFloat(a.attackRunSpeed, a._attackRunSpeed);
}

void MyCharacterController::OnMovement() {
    // Sets both components, the vertical one included; the soldier's override keeps the body's own
    // vertical speed while he is not crawling.
    if (platform::RigidBody2D* rigid = _rigid.get()) rigid->setVelocity(_movementSettings.velocity);
}

void MyCharacterController::Flip() {
    MovementSettings& m = _movementSettings;
    // Facing right with x = 1 returns here, while facing right with x = -1 passes both tests and
    // turns.
    if (m.facingRight && m.velocity.x == 1.0f) return;
    if (!m.facingRight && m.velocity.x == -1.0f) return;
    // Flag and scale have to change together: Flip only toggles, so a mismatch between them would
    // never correct itself.
    m.facingRight = !m.facingRight;
    platform::Vec3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().setLocalScale(scale);
}

void MyCharacterController::HitEffect(platform::Vec2 velocity, platform::Vec2 pos) {
    SceneController& level = SceneController::Instance();
    // The soldier's TakeDamage forms lower the health before calling this, so a hit of 10 on 10
    // health arrives with 0 and takes _bloodPool2.
    PoolObject* pool = health >= 1 ? level._bloodPool1.get() : level._bloodPool2.get();
    if (!pool) return;
    platform::GameObject* item = pool->getPoolItem();
    if (!item) return;
    item->transform().setPosition({pos.x, pos.y, 0.0f});
    // Written for both directions, so that an item mirrored by an earlier hit is turned back.
    item->transform().setLocalScale({velocity.x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
}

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
    c.field("attackPlaybackSpeed", &AnimationSettings::attackPlaybackSpeed);
    c.field("attackRunPlaybackSpeed", &AnimationSettings::attackRunPlaybackSpeed);
}

EVAC_DESCRIBE(MyCharacterController) {
    c.base<Entity>();
    using M = MyCharacterController;
    c.field("attackLayerIndex", &M::attackLayerIndex);
    c.field("movementSettings", &M::movementSettings);
    c.field("animationSettings", &M::animationSettings);
    c.field("initState", &M::initState);
    c.op("Attack", &M::Attack);
}

using platform::Animator;

MyCharacterController::AnimationSettings::AnimationSettings()
    : speedXId(Animator::StringToHash("speedX")),
      speedYId(Animator::StringToHash("speedY")),
      deadTypeId(Animator::StringToHash("deadType")),
      isCrawlingId(Animator::StringToHash("IsCrawling")),
      isFiringId(Animator::StringToHash("IsFiring")),
      jumpId(Animator::StringToHash("jump")),
      isGroundedId(Animator::StringToHash("IsGrounded")),
      hitId(Animator::StringToHash("HIT")),
      deadId(Animator::StringToHash("DEAD")),
      landingId(Animator::StringToHash("LANDING")),
      attackSpeed(Animator::StringToHash("attackSpeed")),
      attackRunSpeed(Animator::StringToHash("attackRunSpeed")),
      climbId(Animator::StringToHash("CLIMB")) {}

void MyCharacterController::InitComponents() {
    bodyAnimator = nullptr;
    if (transform().childCount() > 0) {
        bodyAnimator = transform().GetChild(0)->gameObject().GetComponent<platform::Animator>();
    }
    ownTransform = &transform();
    rigidBody = GetComponent<platform::RigidBody2D>();
    currentState = initState;
}

void MyCharacterController::OnAnimate() {
    platform::Animator* anim = bodyAnimator.get();
    platform::RigidBody2D* rigid = rigidBody.get();
    if (!anim || !rigid) return;
    const AnimationSettings& a = animationSettings;
    const platform::Vec2 v = rigid->velocity();
    anim->SetFloat(a.speedXId, std::fabs(v.x));
    anim->SetFloat(a.speedYId, v.y);
    anim->SetBool(a.isCrawlingId, movementSettings.isCrawling);
    anim->SetBool(a.isGroundedId, movementSettings.IsGrounded);
    anim->SetBool(a.isFiringId, IsFiring());
    anim->SetInteger(a.deadTypeId, movementSettings.deadType);
    anim->SetFloat(a.attackSpeed, a.attackPlaybackSpeed);
    anim->SetFloat(a.attackRunSpeed, a.attackRunPlaybackSpeed);
}

void MyCharacterController::OnMovement() {
    if (platform::RigidBody2D* rigid = rigidBody.get()) rigid->setVelocity(movementSettings.velocity);
}

void MyCharacterController::Flip() {
    MovementSettings& m = movementSettings;
    if (m.facingRight && m.velocity.x == 1.0f) return;
    if (!m.facingRight && m.velocity.x == -1.0f) return;
    m.facingRight = !m.facingRight;
    platform::Vec3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().setLocalScale(scale);
}

void MyCharacterController::HitEffect(platform::Vec2 velocity, platform::Vec2 pos) {
    SceneController& level = SceneController::Of(world());
    PoolObject* pool = health >= 1 ? level.bloodPool1.get() : level.bloodPool2.get();
    if (!pool) return;
    platform::GameObject* item = pool->getPoolItem();
    if (!item) return;
    item->transform().setPosition({pos.x, pos.y, 0.0f});
    item->transform().setLocalScale({velocity.x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
}

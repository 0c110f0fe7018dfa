#pragma once
#include "game/entity.hpp"
#include "platform/core/field_codec.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class BoxCollider2D;
}

// The zombie counterpart of the soldier's character base: settings records, animator parameter ids and
// the animator push. The zombie's decisions live in its behaviour tree; this class only holds the body.
class BaseZombieController : public Entity {
  public:
    enum class CharacterStates : int {
        IDLE = 0,
        RUN = 1,
        ATTACK = 2,
        HIT = 3,
        JUMP = 4,
        DEAD = 5,
        FALLING = 6,
        LANDING = 7,
        PATROL = 8,
        CLIMBING = 9,
    };

    // Authored per template; speeds in world units per second, sizes and offsets in world units.
    struct MovementSettings {
        float initSpeedX = 0.0f;
        float initSpeedY = 0.0f;
        float speedX = 0.0f;  // walking speed, drawn on every activation
        float speedY = 0.0f;  // drawn on every activation; climbing uses MoveOnTheWalls' own speeds
        float crawlSpeedBooster = 1.0f;
        bool isCrawling = false;
        bool IsClimbing = false;
        bool IsGrounded = false;
        float maxSpeedX = 0.0f;
        float maxSpeedY = 0.0f;
        bool facingRight = true;  // agrees with the sign of the horizontal scale
        platform::Vec2 velocity;
        platform::Vec2 colliderSizeStandUp{1.0f, 1.0f};
        platform::Vec2 colliderOffsetStandUp;
        platform::Vec2 colliderSizeCrawl{1.0f, 0.5f};
        platform::Vec2 colliderOffsetCrawl;
        int deadType = 1;  // death animation variant, 1 or 2
        int hitType = 1;
        int attackType = 1;  // attack animation variant, 1 or 2
    };

    // Animator parameter ids, hashed once.
    struct AnimationSettings {
        AnimationSettings();
        int speedXId, speedYId, deadTypeId, hitTypeId, isCrawlingId, isFiringId, jumpId, isGroundedId;
        int hitId, deadId, landingId, attackSpeed, attackRunSpeed, isClimbingId, screamId, attackTypeId;
        float attackPlaybackSpeed = 1.0f;     // playback factor of the standing attack
        float attackRunPlaybackSpeed = 1.0f;  // playback factor of the running attack
    };

    BaseZombieController();

    int attackLayerIndex = 0;
    platform::Ref<platform::BoxCollider2D> ownCollider;  // trigger while climbing, solid otherwise
    bool isFiring = false;
    MovementSettings movementSettings;
    AnimationSettings animationSettings;
    CharacterStates currentState = CharacterStates::IDLE;
    CharacterStates previousState = CharacterStates::IDLE;
    CharacterStates initState = CharacterStates::IDLE;

    // The animator of the first child, own transform, rigid body and box collider.
    virtual void InitComponents();
    virtual void Attack() {}
    // Pushes the body's state to the animator (order as the controller assets expect it).
    virtual void OnAnimate();
    virtual bool IsFiring() const { return isFiring; }
    virtual void SetIsFiring(bool value) { isFiring = value; }
    virtual void OnMovement();

    // Faces the travel direction; a velocity x of exactly 0 toggles the facing on every call.
    void Flip();

  protected:
    void ToggleFacing();
    platform::Vec2 Velocity() const;
    void SetVelocity(platform::Vec2 v);
};

template <>
struct platform::IsDescribedStruct<BaseZombieController::MovementSettings> : std::true_type {};
template <>
struct platform::IsDescribedStruct<BaseZombieController::AnimationSettings> : std::true_type {};

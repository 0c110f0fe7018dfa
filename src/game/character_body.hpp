#pragma once
#include "game/entity.hpp"
#include "platform/core/field_codec.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class Animator;
}

// The body every character shares, the soldier's kind (the soldier, the shooting enemy) and the zombie's:
// its states, its animator parameters and their push, the firing flag, the turn to face a direction and
// the requested velocity handed to its rigid body. The animator is on the object's first child. Each kind
// keeps its own movement settings, built on Movement, and answers movement() with them.
class CharacterBody : public Entity {
  public:
    // What a character is doing. The soldier acts on JUMP and DEAD only; zombies also climb.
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

    // How a character moves: authored speeds and collider shapes, and the run-time movement facts.
    struct Movement {
        float speedX = 0.0f;  // world units per second for a unit of velocity.x
        float speedY = 0.0f;  // upward impulse of a jump, newton-seconds
        bool isCrawling = false;
        bool IsGrounded = false;
        bool facingRight = true;  // agrees with the sign of the horizontal scale; turning keeps them together
        platform::Vec2 velocity;  // requested direction: x in {-1, 0, 1}, y = 0 for the soldier
        platform::Vec2 colliderSizeStandUp;    // metres
        platform::Vec2 colliderOffsetStandUp;  // metres
        platform::Vec2 colliderSizeCrawl;      // metres; also the dead body's
        platform::Vec2 colliderOffsetCrawl;    // metres
        int deadType = 1;                      // death animation: 1 blow from in front, 2 from behind
    };

    // Animator parameter ids, hashed once from their names in the controller assets (case matters:
    // "jump" is lower case; "HIT", "DEAD", "LANDING", "CLIMB", "SCREAM" upper case).
    struct AnimationSettings {
        AnimationSettings();

        int speedXId;                         // float "speedX": absolute horizontal body speed
        int speedYId;                         // float "speedY": signed vertical body speed
        int deadTypeId;                       // int "deadType"
        int hitTypeId;                        // int "hitType" (zombies)
        int isCrawlingId;                     // bool "IsCrawling"
        int isFiringId;                       // bool "IsFiring"
        int jumpId;                           // trigger "jump"
        int isGroundedId;                     // bool "IsGrounded"
        int hitId;                            // trigger "HIT"
        int deadId;                           // trigger "DEAD"
        int landingId;                        // state name "LANDING"
        int attackSpeed;                      // float "attackSpeed"
        int attackRunSpeed;                   // float "attackRunSpeed"
        int climbId;                          // trigger "CLIMB"
        int isClimbingId;                     // bool "IsClimbing" (zombies)
        int screamId;                         // trigger "SCREAM" (zombies)
        int attackTypeId;                     // int "attackType" (zombies)
        float attackPlaybackSpeed = 1.0f;     // playback factor of the standing attack (designer)
        float attackRunPlaybackSpeed = 1.0f;  // playback factor of the running attack (designer)
    };

    int attackLayerIndex = 1;  // animator layer of the attack animation (designer)
    bool isFiring = false;     // backing value of IsFiring
    AnimationSettings animationSettings;
    CharacterStates currentState = CharacterStates::IDLE;
    CharacterStates initState = CharacterStates::IDLE;  // taken on InitComponents (designer)

    // This kind's movement settings.
    virtual Movement& movement() = 0;
    const Movement& movement() const { return const_cast<CharacterBody*>(this)->movement(); }

    // bodyAnimator = first child's animator, ownTransform = own, rigidBody = own body, currentState =
    // initState.
    virtual void InitComponents();
    // One attack; nothing in the base. Called by the attack animation.
    virtual void Attack() {}
    // Pushes the shared parameters (PushBody).
    virtual void OnAnimate() { PushBody(); }
    virtual bool IsFiring() { return isFiring; }
    virtual void SetIsFiring(bool value) { isFiring = value; }
    // Body velocity = requested velocity.
    virtual void OnMovement();

  protected:
    // Pushes speedX, speedY (the body's velocity, zero without a body), isCrawling, IsGrounded, IsFiring
    // (through the virtual read), deadType, attackSpeed, attackRunSpeed, in that order; answers the
    // animator, or null (nothing pushed) without one.
    platform::Animator* PushBody();
    // Turns to face the sign of x; an x of exactly 0 turns it on every call.
    void TurnTowards(float x);
    // Turns round: facingRight and the sign of the horizontal scale flip together.
    void ToggleFacing();
    platform::Vec2 Velocity() const;
    void SetVelocity(platform::Vec2 v);
};

template <>
struct platform::IsDescribedStruct<CharacterBody::AnimationSettings> : std::true_type {};

#pragma once
#include "game/entity.hpp"
#include "platform/core/field_codec.hpp"
#include "platform/core/vec.hpp"

// Base of characters that walk, fire and turn: the soldier and the prototype shooting enemy. Adds the
// movement and animator settings, the state, the firing flag with its animator layer, Flip and the blood of
// a hit. The animator is on the object's first child.
class MyCharacterController : public Entity {
  public:
    // What a character is doing. The soldier acts on JUMP and DEAD only; the others are stored.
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
    };

    // How a character moves: authored speeds and collider shapes, and the run-time movement facts.
    struct MovementSettings {
        float speedX = 0.0f;  // world units per second for a unit of velocity.x
        float speedY = 0.0f;  // upward impulse of a jump, newton-seconds
        bool isCrawling = false;
        bool IsGrounded = false;
        bool facingRight = true;  // agrees with the sign of the horizontal scale; Flip keeps them together
        platform::Vec2 velocity;  // requested direction: x in {-1, 0, 1}, y = 0 for the soldier
        platform::Vec2 colliderSizeStandUp;    // metres
        platform::Vec2 colliderOffsetStandUp;  // metres
        platform::Vec2 colliderSizeCrawl;      // metres; also the dead body's
        platform::Vec2 colliderOffsetCrawl;    // metres
        int deadType = 1;                      // death animation: 1 blow from in front, 2 from behind
    };

    // Animator parameter ids, hashed once from their names in the controller assets (case matters:
    // "jump" is lower case; "HIT", "DEAD", "LANDING", "CLIMB" upper case).
    struct AnimationSettings {
        AnimationSettings();

        int speedXId;                         // float "speedX": absolute horizontal body speed
        int speedYId;                         // float "speedY": signed vertical body speed
        int deadTypeId;                       // int "deadType"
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
        float attackPlaybackSpeed = 1.0f;     // playback factor of the firing animation (designer)
        float attackRunPlaybackSpeed = 1.0f;  // playback factor of firing while running (designer)
    };

    int attackLayerIndex = 1;  // animator layer of the firing animation (designer)
    bool isFiring = false;     // backing value of IsFiring
    MovementSettings movementSettings;
    AnimationSettings animationSettings;
    CharacterStates currentState = CharacterStates::IDLE;
    CharacterStates initState = CharacterStates::IDLE;  // taken on InitComponents (designer)

    // bodyAnimator = first child's animator, ownTransform = own, rigidBody = own body, currentState =
    // initState.
    virtual void InitComponents();
    // One shot; nothing in the base. Called by the firing animation through WeaponHandler.
    virtual void Attack() {}
    // Pushes speedX, speedY, isCrawling, IsGrounded, IsFiring (through the virtual read), deadType,
    // attackSpeed, attackRunSpeed, in that order. Does nothing without bodyAnimator and rigidBody.
    virtual void OnAnimate();
    virtual bool IsFiring() { return isFiring; }
    virtual void SetIsFiring(bool value) { isFiring = value; }
    // Base: body velocity = requested velocity.
    virtual void OnMovement();

    // Turns to face velocity.x (meant for exactly 1 or -1; any other value toggles on every call).
    void Flip();
    // Blood at pos from the level's bloodPool1 (health >= 1) or bloodPool2 (a fatal hit), mirrored when
    // velocity.x < 0.
    void HitEffect(platform::Vec2 velocity, platform::Vec2 pos);
};

template <>
struct platform::IsDescribedStruct<MyCharacterController::MovementSettings> : std::true_type {};
template <>
struct platform::IsDescribedStruct<MyCharacterController::AnimationSettings> : std::true_type {};

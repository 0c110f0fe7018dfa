#pragma once
#include "game/character_body.hpp"
#include "platform/core/field_codec.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class BoxCollider2D;
}

// The zombie's body: the shared character body with the zombie's movement settings, its box collider and
// the zombie's own animator parameters (hit and attack variants, climbing). The zombie's decisions live in
// its behaviour tree; this class only holds the body.
class BaseZombieController : public CharacterBody {
  public:
    // Authored per template; speeds in world units per second, sizes and offsets in world units.
    struct MovementSettings : Movement {
        MovementSettings() {
            colliderSizeStandUp = {1.0f, 1.0f};
            colliderSizeCrawl = {1.0f, 0.5f};
        }
        float initSpeedX = 0.0f;
        float initSpeedY = 0.0f;
        float crawlSpeedBooster = 1.0f;
        bool IsClimbing = false;
        float maxSpeedX = 0.0f;
        float maxSpeedY = 0.0f;
        int hitType = 1;
        int attackType = 1;  // attack animation variant, 1 or 2
    };

    BaseZombieController();

    platform::Ref<platform::BoxCollider2D> ownCollider;  // trigger while climbing, solid otherwise
    MovementSettings movementSettings;
    CharacterStates previousState = CharacterStates::IDLE;

    Movement& movement() override { return movementSettings; }
    // The shared body's components and the box collider.
    void InitComponents() override;
    // The shared parameters, then hitType, IsClimbing and attackType.
    void OnAnimate() override;

    // Faces the travel direction; a velocity x of exactly 0 toggles the facing on every call.
    void Flip() { TurnTowards(Velocity().x); }
};

template <>
struct platform::IsDescribedStruct<BaseZombieController::MovementSettings> : std::true_type {};

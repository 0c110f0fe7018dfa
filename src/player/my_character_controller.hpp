#pragma once
#include "game/character_body.hpp"

// Base of characters that walk, fire and turn: the soldier and the prototype shooting enemy. Adds to the
// shared body the movement settings, Flip and the blood of a hit.
class MyCharacterController : public CharacterBody {
  public:
    using MovementSettings = Movement;

    MovementSettings movementSettings;

    Movement& movement() override { return movementSettings; }
    // Turns to face velocity.x (meant for exactly 1 or -1; 0 turns him on every call).
    void Flip() { TurnTowards(movementSettings.velocity.x); }
    // Blood at pos from the level's bloodPool1 (health >= 1) or bloodPool2 (a fatal hit), mirrored when
    // velocity.x < 0.
    void HitEffect(platform::Vec2 velocity, platform::Vec2 pos);
};

template <>
struct platform::IsDescribedStruct<MyCharacterController::MovementSettings> : std::true_type {};

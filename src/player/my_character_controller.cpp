/*
 * Registers the movement settings and Attack under string names, and hands a hit on to SpillBlood
 * together with the character's own health.
 */
#include "player/my_character_controller.hpp"

#include "combat/blood_on_hit.hpp"
#include "platform/core/describe.hpp"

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

EVAC_DESCRIBE(MyCharacterController) {
    c.base<CharacterBody>();
    using M = MyCharacterController;
    c.field("movementSettings", &M::movementSettings);
    c.op("Attack", &M::Attack);
}

void MyCharacterController::HitEffect(platform::Vec2 velocity, platform::Vec2 pos) {
    // The health passed is the value at this moment, so callers subtract the damage first: 5
    // health hit for 5 arrives as 0 and counts as fatal.
    SpillBlood(world(), health, velocity, pos);
}

/*
 * A one-way switch from whole to broken: OnStart hides the broken pictures, and the first
 * TakeDamage shows them and plays the sound. The flag `worked` makes later hits return at once, so
 * the sound is not repeated.
 */
#include "combat/environment_damage_controller.hpp"

#include "game/resources_controller.hpp"
#include "game/sound_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite.hpp"

EVAC_DESCRIBE(EnvironmentDamageController) {
    using E = EnvironmentDamageController;
    c.base<Entity>();
    c.field("windowsSprites", &E::windowsSprites).field("damageWindows", &E::damageWindows);
}

EnvironmentDamageController::EnvironmentDamageController() {
    entityType = EntityType::character;
}

void EnvironmentDamageController::OnStart() {
    for (const auto& picture : windowsSprites)
        if (platform::GameObject* object = picture.get()) object->SetActive(false);
}

void EnvironmentDamageController::TakeDamage(int /*damage*/, platform::Vec2 /*velocity*/,
                                             platform::Vec2 /*pos*/) {
    if (worked) return;
    // Absent pictures are skipped; even with an empty list the hit counts as the break and is
    // heard.
    for (const auto& picture : windowsSprites)
        if (platform::GameObject* object = picture.get()) object->SetActive(true);
    worked = true;
    SoundManager::Of(world()).PlayOneShot(ResourcesController::Of(world()).breakWindows);
}

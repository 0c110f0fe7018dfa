/*
 * Finds components by the text of their class name rather than by type, either on one object or
 * across the whole world, and the named call sends its operation to the world search's first
 * match. Level sounds take a typed route instead, through the registered level controller.
 */
#include "game/by_name.hpp"

#include <vector>

#include "game/scene_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/world.hpp"

namespace game {

platform::Component* ComponentNamed(const platform::GameObject& object, std::string_view className) {
    for (const auto& c : object.components())
        if (c->alive() && c->className() == className) return c.get();
    return nullptr;
}

platform::Component* FindComponentNamed(const platform::World& world, std::string_view className) {
    std::vector<platform::Component*> all;
    // Gathers all components of the world into a new vector on each call, so a caller that needs
    // the component often should keep the result.
    world.FindObjectsOfType<platform::Component>(all, true);
    for (platform::Component* c : all)
        if (c->gameObject().live() && c->className() == className) return c;
    return nullptr;
}

bool CallNamed(const platform::World& world, std::string_view className, std::string_view operation,
               const platform::OpArg& arg) {
    platform::Component* c = FindComponentNamed(world, className);
    if (!c) return false;
    // True tells the caller only that the class was found, not what the operation did.
    c->CallOperation(operation, arg);
    return true;
}

void PlayLevelSound(const platform::AudioClip* clip) {
    SceneController& level = SceneController::Instance();
    if (!level.attached() || !clip) return;
    if (auto* source = level.GetComponent<platform::AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace game

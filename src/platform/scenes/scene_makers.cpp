/*
 * Keeps one maker list per world, created on first use, and asks the makers in the order they were
 * added until one returns true.
 */
#include "platform/scenes/scene_makers.hpp"

#include <memory>

#include "platform/core/world.hpp"

namespace platform {

SceneMakers& SceneMakers::Of(World& world) {
    if (auto* s = world.system<SceneMakers>()) return *s;
    return *world.AddSystem(std::make_unique<SceneMakers>());
}

bool SceneMakers::Make(std::string_view name, nlohmann::json& scene) const {
    for (const Maker& m : makers_)
        if (m(name, scene)) return true;
    return false;
}

}  // namespace platform

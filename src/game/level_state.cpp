/*
 * Hands out the LevelState a world holds, creating it on first request.
 */
#include "game/level_state.hpp"

#include <memory>

#include "platform/core/world.hpp"

LevelState& LevelState::Of(platform::World& world) {
    if (auto* state = world.system<LevelState>()) return *state;
    return *world.AddSystem(std::make_unique<LevelState>());
}

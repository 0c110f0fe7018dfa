/*
 * Writes the object's position to the shared LevelState at start, so a value exists before the
 * first late frame refreshes it.
 */
#include "camera/player_position.hpp"
#include "game/level_state.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/transform.hpp"

EVAC_DESCRIBE(PlayerPosition) {}

void PlayerPosition::OnStart() {
    LevelState::Of(world()).soldierPosition = transform().position();
}

void PlayerPosition::OnLateFrame() {
    LevelState::Of(world()).soldierPosition = transform().position();
}

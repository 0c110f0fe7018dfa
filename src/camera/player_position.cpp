/*
 * Copies the object's position into shared static storage, at start and again late in each frame.
 */
#include "camera/player_position.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/transform.hpp"

EVAC_DESCRIBE(PlayerPosition) {}

void PlayerPosition::OnStart() {
    position = transform().position();
}

void PlayerPosition::OnLateFrame() {
    position = transform().position();
}

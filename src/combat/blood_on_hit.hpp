#pragma once
#include "platform/core/vec.hpp"

namespace platform {
class World;
}

// The blood of a hit on a character: an item at pos from the level's bloodPool1 while the character
// lives on (healthAfter >= 1) or from bloodPool2 for a fatal hit, mirrored when velocity.x < 0. Nothing
// without the pool.
void SpillBlood(platform::World& world, int healthAfter, platform::Vec2 velocity, platform::Vec2 pos);

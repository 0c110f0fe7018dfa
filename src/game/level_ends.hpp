#pragma once
#include <vector>

#include "platform/core/vec.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace platform {
class World;
}

// Whether an end of the level or a standing barricade (colliders tagged DeadEnd, which stop the soldier,
// zombies and bullets alike) lies across the level between `from` and `dx` metres from it along x, or
// within `margin` metres past that point. Things put there for the soldier (a spawned zombie, an
// airdrop) would stand where neither side can reach the other. `scratch` holds the hits, so that no
// call allocates once it has grown.
bool DeadEndAlong(platform::World& world, platform::Vec2 from, float dx, float margin,
                  std::vector<platform::RaycastHit>& scratch);

// dx, or -dx where a dead end closes the way to dx but not to -dx, or 0 where both ways are closed.
float OpenSide(platform::World& world, platform::Vec2 from, float dx, float margin,
               std::vector<platform::RaycastHit>& scratch);

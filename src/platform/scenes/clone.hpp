#pragma once
#include "platform/core/load_context.hpp"
#include "platform/scenes/scene_build.hpp"

namespace platform {

class World;
class GameObject;

// Copies `original` and its tree into `build` (not yet in the world): objects, their described
// components and authored fields, with references inside the tree re-pointed to the copy.
GameObject* CloneIntoBuild(World& world, const GameObject& original, SceneBuild& build, CloneMap& map);

}  // namespace platform

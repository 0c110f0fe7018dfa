#pragma once
#include <string>

#include "platform/scenes/scene_build.hpp"

namespace platform {

class World;

// Builds data/scenes/NAME.json into a tree of objects without running hooks. Throws DataError naming the
// file, the object and the field at the first fault; nothing of the scene is kept then.
SceneBuild LoadSceneFile(World& world, const std::string& name);

}  // namespace platform

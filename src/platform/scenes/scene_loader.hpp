#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scenes/scene_build.hpp"

namespace platform {

class World;

// Builds data/scenes/NAME.json into a tree of objects without running hooks. Throws DataError naming the
// file, the object and the field at the first fault; nothing of the scene is kept then.
SceneBuild LoadSceneFile(World& world, const std::string& name);

// The object descriptions scene NAME's map makes, in the order they are built (an empty list for a scene
// without a map): what a drawing of characters and a Tiled map are compared by.
nlohmann::json SceneMapObjects(World& world, const std::string& name);

}  // namespace platform

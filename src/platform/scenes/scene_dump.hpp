#pragma once
#include <string>

#include "platform/scenes/scene_build.hpp"

namespace platform {

// One line per object of a built scene, parents before children: its path, tag, layer, active flag,
// local place, turn and scale, and its components' classes. Two ways of drawing a level are compared by it.
std::string DescribeSceneBuild(const SceneBuild& build);

}  // namespace platform

#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class GameObject;

// A tree of objects made from data or copied from a template, not yet in the world: no hooks have run.
// The world takes it over with World::Commit; dropping it frees everything (a refused scene).
struct SceneBuild {
    std::vector<std::unique_ptr<GameObject>> objects;  // parents before children
    std::vector<GameObject*> roots;
    std::size_t components = 0;  // on all the objects
};

// What one scene or template file may make, with its template copies and its map: about forty times
// the largest shipped level (500 objects), so that a run-away file is refused in a moment before it
// is built, never after minutes or all the memory. Every body, shape and sprite is a component.
inline constexpr std::size_t kBuildObjectLimit = 20000;
inline constexpr std::size_t kBuildComponentLimit = 60000;

}  // namespace platform

#pragma once
#include <memory>
#include <vector>

namespace platform {

class GameObject;

// A tree of objects made from data or copied from a template, not yet in the world: no hooks have run.
// The world takes it over with World::Commit; dropping it frees everything (a refused scene).
struct SceneBuild {
    std::vector<std::unique_ptr<GameObject>> objects;  // parents before children
    std::vector<GameObject*> roots;
};

}  // namespace platform

#pragma once
#include <string>

namespace platform {

class GameObject;

// An object template (data/templates/NAME.json), copied into the scene with World::Instantiate. The
// template's objects belong to the world's template library and never run hooks.
struct Template {
    GameObject* root = nullptr;
    std::string name;
    explicit operator bool() const { return root != nullptr; }
};

}  // namespace platform

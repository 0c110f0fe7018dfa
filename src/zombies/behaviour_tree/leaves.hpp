#pragma once
#include <string>

#include "zombies/behaviour_tree/bt_node.hpp"

namespace platform {
class GameObject;
}

namespace Ramora {

// Answers Abort: stops the Root and the Parallel above it.
class Terminate : public BTNode {
  public:
    BTState Tick() override;
};

// Writes `msg` to the log (info level) and succeeds.
class Log : public BTNode {
  public:
    explicit Log(std::string msg) : msg(std::move(msg)) {}
    BTState Tick() override;

    std::string msg;
};

// Activates or deactivates a scene object (not owned; must outlive the tree) and succeeds.
class SetActive : public BTNode {
  public:
    SetActive(platform::GameObject& gameObject, bool active) : gameObject(&gameObject), active(active) {}
    std::string ToString() const override;
    BTState Tick() override;

    platform::GameObject* gameObject;
    bool active;
};

}  // namespace Ramora

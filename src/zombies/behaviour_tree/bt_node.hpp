#pragma once
#include <string>

#include "zombies/behaviour_tree/bt_state.hpp"

namespace Ramora {

// Base of every tree node. A tree is built once and then ticked once per frame from its top node, on the
// main thread; ticking allocates nothing (debug texts aside).
class BTNode {
  public:
    BTNode() = default;
    virtual ~BTNode() = default;
    BTNode(const BTNode&) = delete;
    BTNode& operator=(const BTNode&) = delete;

    // Debug description; by default the node's class name ("Ramora::Sequence").
    virtual std::string ToString() const;
    virtual BTState Tick() = 0;
};

}  // namespace Ramora

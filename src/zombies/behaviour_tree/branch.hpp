#pragma once
#include <concepts>
#include <memory>
#include <vector>

#include "zombies/behaviour_tree/bt_node.hpp"

namespace Ramora {

using NodeList = std::vector<std::unique_ptr<BTNode>>;

// A node with an ordered, owned list of children and a cursor on the child to tick next.
//
// Every composite reads the cursor again after its child's tick returns, so a ResetChildren() done during
// that tick (an Action rewinding an ancestor) takes effect at once: the composite then advances from 0.
class Branch : public BTNode {
  public:
    // Appends the children after those already present, in order; returns this branch.
    virtual Branch* OpenBranch(NodeList children);

    template <class... Children>
    Branch* OpenBranch(Children&&... children) {
        static_assert((std::convertible_to<Children&&, std::unique_ptr<BTNode>> && ...),
                      "children are owned nodes (the BT factory's results or std::unique_ptr)");
        NodeList list;
        list.reserve(sizeof...(Children));
        (list.emplace_back(std::forward<Children>(children)), ...);
        return OpenBranch(std::move(list));
    }

    const NodeList& Children() const { return children; }
    int ActiveChild() const { return activeChild; }

    // Sets the cursor to 0, then rewinds every child that is itself a Branch, recursively. Decorators,
    // leaves and their state (timers, If flags, counters, step sequences) are left as they are; so are
    // termination flags. May be called between ticks or from an Action during a tick.
    virtual void ResetChildren();

  protected:
    int childCount() const { return static_cast<int>(children.size()); }

    int activeChild = 0;  // index of the child to tick next
    NodeList children;
};

// A branch that runs its children one per tick, in order, and answers Success on the tick it wraps
// around, Continue before that. Base of the blocks (If, While, Repeat, RandomSequence) and of Root.
class Block : public Branch {
  public:
    // An empty block succeeds.
    BTState Tick() override;
};

}  // namespace Ramora

/*
 * Stores child nodes and runs them in order, with activeChild marking the place between ticks.
 */
#include "zombies/behaviour_tree/branch.hpp"

namespace Ramora {

Branch* Branch::OpenBranch(NodeList list) {
    children.reserve(children.size() + list.size());
    for (auto& child : list)
        children.push_back(std::move(child));
    return this;
}

void Branch::ResetChildren() {
    activeChild = 0;
    // Nested branches are rewound too, or they would resume midway.
    for (const auto& child : children)
        if (auto* branch = dynamic_cast<Branch*>(child.get())) branch->ResetChildren();
}

BTState Block::Tick() {
    if (children.empty()) return BTState::Success;
    if (children[activeChild]->Tick() == BTState::Continue) return BTState::Continue;
    // Failure advances like Success. Three children that finish at once take three ticks:
    // Continue, Continue, Success.
    if (++activeChild < childCount()) return BTState::Continue;
    activeChild = 0;
    return BTState::Success;
}

}  // namespace Ramora

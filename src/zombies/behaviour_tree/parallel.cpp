/*
 * Runs several behaviours side by side in one tick and stops them together once one aborts. The
 * termination flag is checked before anything else, so a stopped Parallel leaves its children and
 * cursor untouched until Resume().
 */
#include "zombies/behaviour_tree/parallel.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "zombies/behaviour_tree/root.hpp"

namespace Ramora {

BTState Parallel::Tick() {
    if (isTerminated) return BTState::Abort;
    if (children.empty()) return BTState::Success;
    for (;;) {
        BTNode* child = children[activeChild].get();
        if (child->Tick() == BTState::Abort) {
            isTerminated = true;
            // The aborting root is spared, so its cursor stays on the child that aborted. If the
            // child is not a Root the cast gives null, and every child root is rewound.
            ResetChildren(dynamic_cast<const Root*>(child));
            return BTState::Abort;
        }
        if (++activeChild >= childCount()) {
            activeChild = 0;
            return BTState::Success;
        }
    }
}

Root* Parallel::childRoot(std::size_t i, const char* operation) const {
    auto* root = dynamic_cast<Root*>(children[i].get());
    if (!root)
        platform::Log::Error(std::string("Parallel.") + operation + ": child " + std::to_string(i) +
                             " is not a Root; skipped");
    return root;
}

void Parallel::ResetChildren(const Root* activeRoot) {
    for (std::size_t i = 0; i < children.size(); ++i)
        if (Root* root = childRoot(i, "ResetChildren"); root && root != activeRoot) root->ResetChildren();
}

void Parallel::Terminate() {
    for (std::size_t i = 0; i < children.size(); ++i)
        if (Root* root = childRoot(i, "Terminate")) root->isTerminated = true;
    isTerminated = true;
}

// The children's flags must be cleared too: a Root left terminated would answer Abort on its next
// tick and stop this Parallel again.
void Parallel::Resume() {
    for (std::size_t i = 0; i < children.size(); ++i)
        if (Root* root = childRoot(i, "Resume")) root->isTerminated = false;
    isTerminated = false;
}

}  // namespace Ramora

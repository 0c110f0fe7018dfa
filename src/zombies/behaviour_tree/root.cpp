/*
 * Runs children back to back in one tick, treating Failure like Success. Continue and Abort leave
 * the cursor in place, so a later tick, after a resume in the Abort case, starts at that same
 * child.
 */
#include "zombies/behaviour_tree/root.hpp"

namespace Ramora {

BTState Root::Tick() {
    if (isTerminated) return BTState::Abort;
    if (children.empty()) return BTState::Success;
    for (;;) {
        switch (children[activeChild]->Tick()) {
            case BTState::Continue:
                return BTState::Continue;
            case BTState::Abort:
                isTerminated = true;
                return BTState::Abort;
            default:
                break;
        }
        if (++activeChild >= childCount()) {
            activeChild = 0;
            return BTState::Success;
        }
    }
}

}  // namespace Ramora

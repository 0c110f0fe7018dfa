/*
 * Both decorators tick their child first and then translate its answer, and neither lets an Abort
 * through to the nodes above.
 */
#include "zombies/behaviour_tree/decorators.hpp"

namespace Ramora {

Decorator* Decorator::Do(std::unique_ptr<BTNode> node) {
    child = std::move(node);
    return this;
}

BTState ConditionDecorator::Tick() {
    if (!child) return BTState::Failure;
    switch (child->Tick()) {
        case BTState::Failure:
            return BTState::Failure;
        case BTState::Continue:
            // The condition is read only after a tick that left the child running, so the child
            // gets one tick even if the condition already holds.
            return condition() ? BTState::Failure : BTState::Continue;
        default:
            return BTState::Success;
    }
}

BTState UntilFail::Tick() {
    if (!child) return BTState::Failure;
    switch (child->Tick()) {
        case BTState::Continue:
            return BTState::Continue;
        case BTState::Success:
            return BTState::Failure;
        default:
            return BTState::Success;
    }
}

}  // namespace Ramora

#include "zombies/behaviour_tree/sequence_selector.hpp"

#include "platform/core/log.hpp"

namespace Ramora {

namespace {

// One step of a branch that runs its children in order: the active child's `onward` result moves on to
// the next child (and, after the last, ends the branch with it); the other result ends the branch at
// once. A sequence goes onward on success, a selector on failure. An empty branch answers `onward`.
BTState StepInOrder(const NodeList& children, int& activeChild, BTState onward) {
    if (children.empty()) return onward;
    const BTState result = children[activeChild]->Tick();
    switch (result) {
        case BTState::Failure:
        case BTState::Success:
            if (result == onward && ++activeChild < static_cast<int>(children.size()))
                return BTState::Continue;
            activeChild = 0;
            return result;
        case BTState::Continue:
            return BTState::Continue;
        case BTState::Abort:
            activeChild = 0;
            return BTState::Abort;
    }
    platform::Log::Error(kImpossibleResultMessage);
    activeChild = 0;
    return BTState::Failure;
}

}  // namespace

BTState Sequence::Tick() {
    return StepInOrder(children, activeChild, BTState::Success);
}

BTState Selector::Tick() {
    return StepInOrder(children, activeChild, BTState::Failure);
}

}  // namespace Ramora

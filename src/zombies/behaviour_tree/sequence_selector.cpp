/*
 * Two mirrored composites that share the cursor logic: a Sequence advances on Success, a Selector
 * on Failure. Continue keeps the cursor, so a running child is ticked again without revisiting
 * earlier ones.
 */
#include "zombies/behaviour_tree/sequence_selector.hpp"

#include "platform/core/log.hpp"

namespace Ramora {

namespace {

// Reached only when a child's answer matches none of the cases, since each case returns. The
// cursor comes by reference so that both composites can be rewound here.
BTState ReportImpossible(int& activeChild) {
    platform::Log::Error(kImpossibleResultMessage);
    activeChild = 0;
    return BTState::Failure;
}

}  // namespace

BTState Sequence::Tick() {
    if (children.empty()) return BTState::Success;
    switch (children[activeChild]->Tick()) {
        case BTState::Failure:
            activeChild = 0;
            return BTState::Failure;
        case BTState::Success:
            // Three children that succeed at once take three ticks: Continue, Continue, Success.
            if (++activeChild < childCount()) return BTState::Continue;
            activeChild = 0;
            return BTState::Success;
        case BTState::Continue:
            return BTState::Continue;
        case BTState::Abort:
            activeChild = 0;
            return BTState::Abort;
    }
    return ReportImpossible(activeChild);
}

BTState Selector::Tick() {
    if (children.empty()) return BTState::Failure;
    switch (children[activeChild]->Tick()) {
        case BTState::Failure:
            // Later children wait for a later tick, so a fallback in third place is first tried
            // two ticks after the first child fails, if the second fails at once.
            if (++activeChild < childCount()) return BTState::Continue;
            activeChild = 0;
            return BTState::Failure;
        case BTState::Success:
            activeChild = 0;
            return BTState::Success;
        case BTState::Continue:
            return BTState::Continue;
        case BTState::Abort:
            activeChild = 0;
            return BTState::Abort;
    }
    return ReportImpossible(activeChild);
}

}  // namespace Ramora

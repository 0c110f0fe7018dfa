/*
 * Runs the leaves of the behaviour tree: an Action performs a call or advances a step sequence,
 * and a Condition turns a predicate into success or failure.
 */
#include "zombies/behaviour_tree/action.hpp"

#include "zombies/behaviour_tree/describe_text.hpp"

namespace Ramora {

std::string Action::ToString() const {
    if (coroutineFactory) return "Action : steps of " + detail::TypeName(coroutineFactory.target_type());
    return "Action : " + detail::TypeName(fn.target_type());
}

BTState Action::Tick() {
    if (!coroutineFactory) {
        if (fn) fn();
        return BTState::Success;
    }
    if (!coroutine.valid()) coroutine = coroutineFactory();
    const std::optional<BTState> step = coroutine.Next();
    // A sequence that ends without a value gives an empty optional, which counts as Success below;
    // a Failure step is passed on unchanged.
    if (step == BTState::Continue) return BTState::Continue;
    coroutine.reset();
    return step.value_or(BTState::Success);
}

std::string Condition::ToString() const {
    return "Condition : " + detail::TypeName(fn.target_type());
}

BTState Condition::Tick() {
    return fn() ? BTState::Success : BTState::Failure;
}

}  // namespace Ramora

/*
 * Adds conditions and counting to Block::Tick, which advances the children by one tick per call.
 */
#include "zombies/behaviour_tree/blocks.hpp"

#include "zombies/behaviour_tree/describe_text.hpp"

namespace Ramora {

std::string ConditionalBranch::ToString() const {
    return "ConditionalBranch : " + detail::TypeName(fn.target_type());
}

BTState ConditionalBranch::Tick() {
    if (!tested) {
        // Remembered across ticks, so a predicate that turns false midway doesn't cut the block
        // short.
        tested = fn();
        if (!tested) return BTState::Failure;
    }
    const BTState result = Block::Tick();
    if (result == BTState::Continue) return BTState::Continue;
    tested = false;
    return result;
}

std::string While::ToString() const {
    return "While : " + detail::TypeName(fn.target_type());
}

BTState While::Tick() {
    if (fn()) {
        // The result is dropped: a finished block has already rewound itself and starts over next
        // tick.
        Block::Tick();
        return BTState::Continue;
    }
    ResetChildren();
    return BTState::Failure;
}

std::string Repeat::ToString() const {
    return "Repeat Until : " + std::to_string(currentCount) + " / " + std::to_string(count);
}

BTState Repeat::Tick() {
    if (count < 1 || currentCount >= count) return BTState::Success;
    if (Block::Tick() == BTState::Continue) return BTState::Continue;
    // With count 2, the first finished run answers Continue and the second resets the counter and
    // succeeds.
    if (++currentCount == count) {
        currentCount = 0;
        return BTState::Success;
    }
    return BTState::Continue;
}

}  // namespace Ramora

/*
 * Deadline waits for the behaviour tree: a tick sets a deadline when none is running, answers
 * Continue until the clock reaches it, then clears it; the conditional variant tests its flag
 * before reaching that logic.
 */
#include "zombies/behaviour_tree/waits.hpp"

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "zombies/behaviour_tree/describe_text.hpp"

namespace Ramora {

double Wait::now() const {
    return clock_->time;
}

std::string Wait::ToString() const {
    return "Wait : " + detail::NumberText(future - now()) + " / " + detail::NumberText(seconds);
}

BTState Wait::Tick() {
    // With seconds = 2, a first tick at time 10 stores 12, and ticks before 12 leave that value
    // alone.
    if (future < 0.0) future = now() + seconds;
    if (now() >= future) {
        future = -1.0;
        return BTState::Success;
    }
    return BTState::Continue;
}

BTState WaitWithCondition::Tick() {
    platform::Log::Info("WaitWithCondition");
    if (condition) return BTState::Failure;
    return Wait::Tick();
}

}  // namespace Ramora

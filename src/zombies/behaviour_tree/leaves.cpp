/*
 * Leaves that finish within a single tick; none of them answers Continue.
 */
#include "zombies/behaviour_tree/leaves.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "zombies/behaviour_tree/describe_text.hpp"

namespace Ramora {

BTState Terminate::Tick() {
    // A ConditionDecorator or UntilFail between this node and the Root turns the Abort into
    // Success, so the Root keeps running.
    return BTState::Abort;
}

BTState Log::Tick() {
    platform::Log::Info(msg);
    return BTState::Success;
}

std::string SetActive::ToString() const {
    return "Set Active : " + gameObject->name() + " = " + detail::BoolText(active);
}

BTState SetActive::Tick() {
    gameObject->SetActive(active);
    return BTState::Success;
}

}  // namespace Ramora

/*
 * Connects animator playback to waiting nodes. A node registers itself with matching hooks when
 * constructed; the hooks then raise and lower its isSet flag as their state is entered, updated
 * and left, and the node's Tick consumes it.
 */
#include "zombies/behaviour_tree/send_signal.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "zombies/behaviour_tree/animator_nodes.hpp"

namespace Ramora {

WaitForAnimatorSignal::WaitForAnimatorSignal(platform::Animator& animator, std::string_view name,
                                             std::string_view signal, int layer)
    : name(name), id(platform::Animator::StringToHash(name)) {
    if (detail::CheckStateExists(animator, layer, id, name)) SendSignal::Register(animator, signal, *this);
}

std::string WaitForAnimatorSignal::ToString() const {
    return "Wait For Animator Signal : " + name;
}

BTState WaitForAnimatorSignal::Tick() {
    if (!isSet) return BTState::Continue;
    // Clearing the flag makes one release worth one Success; the next tick waits again.
    isSet = false;
    return BTState::Success;
}

void SendSignal::Register(const platform::Animator& animator, std::string_view name,
                          WaitForAnimatorSignal& node) {
    std::vector<SendSignal*> hooks;
    animator.GetStateHooks(hooks);
    bool matched = false;
    for (SendSignal* hook : hooks) {
        if (hook->signal != name) continue;
        // A node can be listed in several hooks that share a signal, and any of them can release
        // it.
        hook->listeners.push_back(&node);
        matched = true;
    }
    if (!matched) platform::Log::Error("Signal does not exist in animator: " + std::string(name));
}

void SendSignal::OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    fired = false;
    for (WaitForAnimatorSignal* listener : listeners)
        listener->isSet = false;
}

void SendSignal::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo& state, int) {
    // With time = 0.5 and updates at 0.3, 0.6 and 0.9, only the one at 0.6 releases; `fired`
    // blocks the rest until the state is entered again.
    if (fired || state.normalizedTime < time) return;
    for (WaitForAnimatorSignal* listener : listeners)
        listener->isSet = true;
    fired = true;
}

void SendSignal::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    for (WaitForAnimatorSignal* listener : listeners)
        listener->isSet = false;
}

// Only the authored fields are described; `fired` and `listeners` are filled in at run time.
EVAC_DESCRIBE(SendSignal) {
    c.field("signal", &SendSignal::signal);
    c.field("time", &SendSignal::time);
}

}  // namespace Ramora

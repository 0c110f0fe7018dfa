/*
 * Lets the behaviour tree drive and query an animator through ids hashed from names at
 * construction. Trigger and SetBool write a parameter and succeed within the same tick. The two
 * state nodes share inState and differ only in their answer when the state is not current: one
 * keeps waiting, the other fails.
 */
#include "zombies/behaviour_tree/animator_nodes.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/log.hpp"
#include "zombies/behaviour_tree/describe_text.hpp"

namespace Ramora {

Trigger::Trigger(platform::Animator& animator, std::string_view name, bool set)
    : animator(&animator), id(platform::Animator::StringToHash(name)), triggerName(name), set(set) {}

std::string Trigger::ToString() const {
    return "Trigger : " + triggerName;
}

BTState Trigger::Tick() {
    if (set)
        animator->SetTrigger(id);
    else
        animator->ResetTrigger(id);
    return BTState::Success;
}

SetBool::SetBool(platform::Animator& animator, std::string_view name, bool value)
    : animator(&animator), id(platform::Animator::StringToHash(name)), value(value), triggerName(name) {}

std::string SetBool::ToString() const {
    return "SetBool : " + triggerName + " = " + detail::BoolText(value);
}

BTState SetBool::Tick() {
    animator->SetBool(id, value);
    return BTState::Success;
}

WaitForAnimatorState::WaitForAnimatorState(platform::Animator& animator, std::string_view name, int layer)
    : animator(&animator), id(platform::Animator::StringToHash(name)), layer(layer), stateName(name) {
    // A missing state is only logged and the node is still built, so a misspelled name shows up
    // when the tree is created.
    detail::CheckStateExists(animator, layer, id, name);
}

std::string WaitForAnimatorState::ToString() const {
    return "Wait For State : " + stateName;
}

bool WaitForAnimatorState::inState() const {
    const platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layer);
    // The name may be written as a full path or as the bare state name, and the id alone doesn't
    // tell which, so both hashes are compared.
    return info.fullPathHash == id || info.shortNameHash == id;
}

BTState WaitForAnimatorState::Tick() {
    // Continue holds the parent block on this node until the state arrives.
    return inState() ? BTState::Success : BTState::Continue;
}

BTState CheckAnimatorState::Tick() {
    // Answers at once, so a block moves past this node on the same tick.
    return inState() ? BTState::Success : BTState::Failure;
}

bool detail::CheckStateExists(const platform::Animator& animator, int layer, int id, std::string_view name) {
    if (animator.HasState(layer, id)) return true;
    platform::Log::Error("The animator does not have state: " + std::string(name));
    return false;
}

}  // namespace Ramora

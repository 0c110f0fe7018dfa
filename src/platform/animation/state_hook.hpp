#pragma once

namespace platform {

class Animator;
struct AnimatorStateInfo;

// Game code attached to a state of an animation controller asset (in data, by class name with authored
// fields). Each animator has its own instances. Notified when the state is entered, on every frame it
// plays, and when it is left.
class StateHook {
  public:
    virtual ~StateHook() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace platform

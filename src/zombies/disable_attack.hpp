#pragma once
#include "platform/animation/state_hook.hpp"

// On states during which the attack (animator layer 3) must not show: mutes the layer on entry and
// restores it on exit.
class DisableAttack : public platform::StateHook {
  public:
    static constexpr int kAttackLayer = 3;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

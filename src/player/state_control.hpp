#pragma once
#include "platform/animation/state_hook.hpp"
#include "platform/core/ref.hpp"

class MyPlayerController;

// A state hook of the soldier's animation assets: entering the "LANDING" state plays the step sound.
class StateControl : public platform::StateHook {
  public:
    platform::Ref<MyPlayerController> player;  // the level's soldier, refreshed on each notification

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
};

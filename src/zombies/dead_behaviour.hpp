#pragma once
#include "platform/animation/state_hook.hpp"
#include "platform/core/ref.hpp"

class ZombieController;

// On a zombie's death states: stops the body on entry and switches its body collider off on exit.
class DeadBehaviour : public platform::StateHook {
  public:
    platform::Ref<ZombieController> owner;  // found when the state is entered

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

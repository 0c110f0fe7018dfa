#pragma once
#include "platform/animation/state_hook.hpp"
#include "platform/core/ref.hpp"

class MyPlayerController;

// A state hook of the soldier's animation assets: leaving the state drops the firing layer (layer 1 of
// the soldier's own animator, whichever animator sent the notification). Not to be confused with
// MyCharacterController::CharacterStates, the character's state enumeration.
class CharacterStates : public platform::StateHook {
  public:
    platform::Ref<MyPlayerController> player;  // the level's soldier, refreshed on each notification

    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

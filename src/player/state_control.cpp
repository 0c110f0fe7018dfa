#include "player/state_control.hpp"

#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(StateControl) {}

void StateControl::OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo& state, int) {
    _PLAYER = SceneController::Instance()._playerController;
    MyPlayerController* soldier = _PLAYER.get();
    if (!soldier || state.shortNameHash != soldier->_animationSettings.landingId) return;
    // The soldier's voice source, played as a single: the clip replaces what it played.
    if (platform::AudioSource* voice = soldier->_voiceSource.get()) {
        voice->clip = ResourcesController::_Instance().step_1;
        voice->Play();
    }
}

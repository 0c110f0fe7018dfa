/*
 * Plays the step sound through the soldier's own sound manager when an animator enters his landing
 * state.
 */
#include "player/state_control.hpp"

#include "audio/character_sound_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(StateControl) {}

void StateControl::OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo& state, int) {
    _PLAYER = SceneController::Instance()._playerController;
    MyPlayerController* soldier = _PLAYER.get();
    // The state is matched by its short name hash against the soldier's landingId, so entering
    // another state plays nothing.
    if (!soldier || state.shortNameHash != soldier->_animationSettings.landingId) return;
    if (CharacterSoundManager* sound = soldier->_charSound.get())
        sound->PlaySingle(ResourcesController::_Instance().step_1);
}

/*
 * Filters animator state entries by hash and plays the step sound through the soldier's own sound
 * manager when the landing state is entered.
 */
#include "player/state_control.hpp"

#include "audio/character_sound_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(StateControl) {}

void StateControl::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state, int) {
    // Looked up before the comparison because the landing hash itself is read from the soldier's
    // settings.
    player = SceneController::Of(animator.world()).playerController;
    MyPlayerController* soldier = player.get();
    if (!soldier || state.shortNameHash != soldier->animationSettings.landingId) return;
    if (CharacterSoundManager* sound = soldier->charSound.get())
        sound->PlaySingle(ResourcesController::Of(animator.world()).step1);
}

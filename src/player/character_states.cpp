/*
 * Looks the soldier up through the sender's world on each exit, so the reference follows the
 * scene's current playerController; without one, or without his body animator, nothing changes.
 */
#include "player/character_states.hpp"

#include "game/scene_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(CharacterStates) {}

void CharacterStates::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    player = SceneController::Of(animator.world()).playerController;
    if (MyPlayerController* soldier = player.get())
        if (platform::Animator* anim = soldier->bodyAnimator.get()) anim->SetLayerWeight(1, 0.0f);
}

/*
 * Switches one animator layer between weight 0 and 1 around a state; exit writes full weight,
 * whatever the weight was on entry.
 */
#include "zombies/disable_attack.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"

EVAC_DESCRIBE(DisableAttack) {}

void DisableAttack::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    animator.SetLayerWeight(kAttackLayer, 0.0f);
}

void DisableAttack::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    animator.SetLayerWeight(kAttackLayer, 1.0f);
}

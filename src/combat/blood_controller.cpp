/*
 * Cycles a pooled item through reuse: each activation plays the start state again, so a reused
 * item does not resume where it ended, and Destroy hands the item back and deactivates it instead
 * of freeing it.
 */
#include "combat/blood_controller.hpp"

#include "combat/pooled.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"

EVAC_DESCRIBE(BloodController) {
    c.field("effectType", &BloodController::effectType);
    c.field("animator", &BloodController::animator);
    c.op("Destroy", &BloodController::Destroy);
}

BloodController::BloodController() : startId(platform::Animator::StringToHash("Start")) {}

void BloodController::OnCreate() {
    if (!animator) animator = GetComponent<platform::Animator>();
}

void BloodController::OnActivate() {
    if (animator) animator->Play(startId);
}

void BloodController::Destroy() {
    Pooled::Return(gameObject());
    gameObject().SetActive(false);
}

/*
 * Shows a pooled effect for the length of its clip and then hands it back. OnActivate schedules
 * DestroyMe by name.
 */
#include "combat/shot_effect_controller.hpp"

#include "combat/pooled.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"

EVAC_DESCRIBE(ShotEffectController) {
    c.field("clip", &ShotEffectController::clip);
    // DestroyMe is virtual, so this one registration also reaches a subclass's override.
    c.op("DestroyMe", &ShotEffectController::DestroyMe);
}

ShotEffectController::ShotEffectController() : shotID(platform::Animator::StringToHash("Shot")) {}

void ShotEffectController::OnCreate() {
    animator = GetComponent<platform::Animator>();
    gameObject().SetActive(false);
}

void ShotEffectController::OnActivate() {
    // Without a clip the delay is 0.
    Invoke("DestroyMe", clip ? clip->length : 0.0f);
    // A scale x of -0.7 becomes -1, which keeps the mirroring; 0 counts as mirrored too.
    const float sign = transform().localScale().x > 0.0f ? 1.0f : -1.0f;
    transform().setLocalScale({sign, 1.0f, 1.0f});
    if (animator) animator->SetTrigger(shotID);
}

void ShotEffectController::DestroyMe() {
    Pooled::Return(gameObject());
    transform().SetParent(nullptr);
    gameObject().SetActive(false);
}

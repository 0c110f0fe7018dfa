/*
 * Plays an effect's animation each time its object wakes and gives the object back when the effect
 * is over. Activation starts the animator state whose hash the constructor stored. Destroy,
 * registered by name in the description below, chooses a pool from _type and then switches the
 * object off.
 */
#include "combat/blood_controller.hpp"

#include "combat/pool_object.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"

EVAC_DESCRIBE(BloodController) {
    c.field("_type", &BloodController::_type);
    c.field("_anim", &BloodController::_anim);
    c.op("Destroy", &BloodController::Destroy);
}

BloodController::BloodController() : startId(platform::Animator::StringToHash("Start")) {}

void BloodController::OnCreate() {
    if (!_anim) _anim = GetComponent<platform::Animator>();
}

void BloodController::OnActivate() {
    if (_anim) _anim->Play(startId);
}

void BloodController::Destroy() {
    SceneController& level = SceneController::Instance();
    PoolObject* pool = nullptr;
    switch (_type) {
        case BloodType::type1:
            pool = level._bloodPool1.get();
            break;
        case BloodType::type2:
            pool = level._bloodPool2.get();
            break;
        case BloodType::explode1:
            pool = level._explodePool1.get();
            break;
        case BloodType::explode2:
            pool = level._explodePool2.get();
            break;
    }
    // An unset pool skips only the return; the item is switched off either way.
    if (pool) pool->TakeBack(&gameObject());
    gameObject().SetActive(false);
}

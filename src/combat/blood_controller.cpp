#include "combat/blood_controller.hpp"

#include "combat/pool_object.hpp"
#include "game/scene_controller.hpp"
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
    SceneController& level = SceneController::Of(world());
    PoolObject* pool = nullptr;
    switch (effectType) {
        case BloodType::type1:
            pool = level.bloodPool1.get();
            break;
        case BloodType::type2:
            pool = level.bloodPool2.get();
            break;
        case BloodType::explode1:
            pool = level.explodePool1.get();
            break;
        case BloodType::explode2:
            pool = level.explodePool2.get();
            break;
    }
    if (pool) pool->TakeBack(&gameObject());
    gameObject().SetActive(false);
}

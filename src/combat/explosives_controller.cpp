/*
 * Carries a barrel from full health to its blast. OnStart fills health and finds the animator;
 * each TakeDamage lowers health and ends either in a flinch with a puff or in the fatal branch.
 * The fatal branch deals the blast damage first and then calls BlowUp, which only shows the
 * effect, removes the barrel and shakes the camera. The flag spent_ lets that branch run once.
 */
#include "combat/explosives_controller.hpp"

#include <algorithm>

#include "camera/camera_effect.hpp"
#include "combat/pool_object.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"

EVAC_DESCRIBE(ExplosivesController) {
    c.base<BaseExplosives>();
    c.field("healthInit", &ExplosivesController::healthInit);
}

ExplosivesController::ExplosivesController()
    : healthId(platform::Animator::StringToHash("health")), hitId(platform::Animator::StringToHash("hit")) {
    entityType = EntityType::character;
}

void ExplosivesController::OnStart() {
    health = healthInit;
    // The animator is looked for on the first child only, so the order of children matters;
    // without one the barrel still works but shows no damage.
    platform::Transform* first = transform().GetChild(0);
    animator = first ? first->gameObject().GetComponent<platform::Animator>() : nullptr;
    if (platform::Animator* anim = animator.get()) anim->SetInteger(healthId, health);
}

void ExplosivesController::TakeDamage(int damage, platform::Vec2 velocity, platform::Vec2 pos) {
    if (spent_) return;
    // With healthInit 30, a hit of 50 gives 0 rather than -20. The inner max keeps the upper bound
    // from falling below 0, which std::clamp requires.
    health = std::clamp(health - damage, 0, std::max(healthInit, 0));
    if (platform::Animator* anim = animator.get()) anim->SetInteger(healthId, health);
    if (health <= 0) {
        // Set before the blast, so a hit that comes back to this barrel while the blast is being
        // dealt returns at the top.
        spent_ = true;
        if (auto* collider = GetComponent<platform::Collider>()) collider->setEnabled(false);
        ExplosionDamage(transform().position().xy(), radius);
        BlowUp();
        return;
    }
    // Reached only by hits the barrel survives; a fatal one goes straight to the blast without
    // flinch or puff.
    if (platform::Animator* anim = animator.get()) anim->SetTrigger(hitId);
    HitEffect(velocity, pos);
}

void ExplosivesController::ExplosionDamage(platform::Vec2 center, float blastRadius) {
    BaseExplosives::ExplosionDamage(center, blastRadius);
}

void ExplosivesController::HitEffect(platform::Vec2 velocity, platform::Vec2 pos) {
    if (PoolObject* pool = SceneController::Of(world()).explodePool2.get()) {
        if (platform::GameObject* puff = pool->getPoolItem()) {
            puff->transform().setPosition({pos.x, pos.y, 0.0f});
            puff->transform().setLocalScale({velocity.x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
        }
    }
}

// Called on its own, this hurts nothing. The effect is placed before the barrel is deactivated,
// and a missing pool, item or camera effect skips only its own part.
void ExplosivesController::BlowUp() {
    // The blast damage was dealt in TakeDamage; this is the picture, the removal and the shake.
    if (PoolObject* pool = SceneController::Of(world()).explodePool1.get()) {
        if (platform::GameObject* effect = pool->getPoolItem()) {
            const platform::Transform* first = transform().GetChild(0);
            // The effect is centred on the first child, while the damage was centred on the
            // barrel's own position.
            effect->transform().setPosition(first ? first->position() : transform().position());
            effect->SetActive(true);
        }
    }
    gameObject().SetActive(false);
    if (CameraEffect* effect = LevelCameraEffect(world())) effect->Effect();
}

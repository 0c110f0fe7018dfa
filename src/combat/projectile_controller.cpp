/*
 * Carries a pooled bullet through one flight. Activation starts two timers, one to show the sprite
 * and one to end the flight; the shooter fills in velocity and calls ThrowProjectile. A collision
 * or the timer then leads to Destroy, which hands the object to the pool, and deactivation cancels
 * whatever is still pending.
 */
#include "combat/projectile_controller.hpp"

#include "audio/sound_manager.hpp"
#include "combat/bullet_pool.hpp"
#include "combat/dead_end_controller.hpp"
#include "combat/explosives_controller.hpp"
#include "combat/pool_object.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/entity.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(projectileController) {
    using P = projectileController;
    c.field("render", &P::render).field("timeToEnableRender", &P::timeToEnableRender);
    c.field("_rigid", &P::_rigid).field("velocity", &P::velocity);
    c.field("_currentShooter", &P::_currentShooter).field("timeToDestroy", &P::timeToDestroy);
    c.op("Destroy", &P::Destroy);
    c.op("DestroyInTime", &P::DestroyInTime);
    c.op("SetRenderTrue", &P::SetRenderTrue);
    c.op("SetRenderFalse", &P::SetRenderFalse);
}

namespace {

// The weapon is read when the bullet lands, so a rifle shot that hits after a switch to the pistol
// deals pistol damage. The pistol case breaks out to the last return, which also serves a value
// outside the enum.
int DamageOfWeaponInHand() {
    const ResourcesController& resources = ResourcesController::_Instance();
    switch (MyPlayerController::weaponType) {
        case WeaponType::rifle:
            return resources.PlayerDamageRifleAuto;
        case WeaponType::shootgun:
            return resources.PlayerDamageShootGun;
        case WeaponType::pistol:
            break;
    }
    return resources.PlayerDamagePistol;
}

// The level's effect sounds go out through the in-level sound manager.
void PlayLevelSound(const platform::AudioClip* clip) {
    SoundManager::Instance().PlayOneShot(clip);
}

}  // namespace

void projectileController::ThrowProjectile() {
    if (!_rigid) return;
    _rigid->setVelocity({0.0f, 0.0f});
    _rigid->setAngularVelocity(0.0f);
    // As an impulse, `velocity` is divided by the body's mass to give the launch speed: 5 on a
    // body of 0.5 kg gives 10 m/s.
    _rigid->AddForce(velocity, platform::ForceMode2D::Impulse);
}

void projectileController::Destroy() {
    SceneController& level = SceneController::Instance();
    if (BulletPool* pool = level.playerBulletPool.get()) pool->TakeBack(&gameObject());
    // Hidden here so that the next flight starts unseen and stays so until its own SetRenderTrue
    // call.
    SetRenderFalse();
    gameObject().SetActive(false);
}

void projectileController::DestroyInTime() {
    Destroy();
}

void projectileController::SetRenderTrue() {
    if (render) render->setEnabled(true);
}

void projectileController::SetRenderFalse() {
    if (render) render->setEnabled(false);
}

void projectileController::PlayEffect(bool playSound) {
    if (PoolObject* pool = SceneController::Instance()._explodePool2.get()) {
        if (platform::GameObject* puff = pool->getPoolItem()) {
            const platform::Vec3 at = transform().position();
            puff->transform().setPosition(at);
            // The whole scale is replaced, which clears the mirroring a reused puff kept from its
            // last showing. A bullet with no horizontal velocity counts as flying right.
            puff->transform().setLocalScale({velocity.x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
        }
    }
    if (playSound) PlayLevelSound(ResourcesController::_Instance().ShootInGround);
}

void projectileController::OnActivate() {
    Invoke("DestroyInTime", timeToDestroy);
    Invoke("SetRenderTrue", timeToEnableRender);
}

void projectileController::OnDeactivate() {
    // Without this an old timer would cut a later flight short: with timeToDestroy 2, a bullet
    // that hits at 0.5 s and is reused at 1 s would be returned at 2 s, after one second of
    // flight.
    CancelInvoke();
}

void projectileController::OnCollisionEnter(const platform::Collision& collision) {
    platform::GameObject& other = *collision.gameObject;
    if (auto* entity = other.GetComponent<Entity>()) {
        // The soldier's own kind is passed through: the bullet flies on.
        if (entity->entityType == EntityType::player) return;
        // An enemy bullet skips the damage but still goes on to the tests below and ends in
        // Destroy.
        if (_currentShooter == Shooter::Player) {
            const platform::Vec3 at = transform().position();
            entity->TakeDamage(DamageOfWeaponInHand(), velocity, at.xy());
        }
    }
    // Hooks of the entity may have deactivated or destroyed anything; the tests below read tags only.
    const bool deadEnd = other.CompareTag("DeadEnd");
    // Looked up after TakeDamage, so the pointer is not held across the entity's hooks.
    DeadEndController* barricade = deadEnd ? other.GetComponent<DeadEndController>() : nullptr;
    // An object tagged DeadEnd without the barricade component sounds like ground; one with it
    // gets the silent puff below.
    if (other.CompareTag("Ground") || other.GetComponent<ExplosivesController>() || (deadEnd && !barricade))
        PlayEffect(true);
    if (deadEnd) {
        if (barricade) barricade->TakeDamage();
        PlayEffect(false);
    }
    Destroy();
}

/*
 * Carries a bullet from activation to impact and back to its pool. Activation schedules two calls
 * by name: one shows the sprite, the other ends a flight that hits nothing. A collision with
 * anything but a player entity settles damage, puff and sound and then calls Destroy, where the
 * timeout also ends. Deactivation cancels both calls, so a timer left from one flight cannot cut
 * short the next flight of a reused bullet.
 */
#include "combat/projectile_controller.hpp"
#include "game/level_state.hpp"

#include "combat/bullet_pool.hpp"
#include "combat/dead_end_controller.hpp"
#include "combat/explosives_controller.hpp"
#include "combat/pool_object.hpp"
#include "game/entity.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "game/sound_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/sprite_renderer.hpp"

EVAC_DESCRIBE(ProjectileController) {
    using P = ProjectileController;
    c.field("render", &P::render).field("timeToEnableRender", &P::timeToEnableRender);
    c.field("rigidBody", &P::rigidBody).field("velocity", &P::velocity);
    c.field("currentShooter", &P::currentShooter).field("timeToDestroy", &P::timeToDestroy);
    // OnActivate passes two of these names to Invoke as strings, so a rename has to change both
    // places.
    c.op("Destroy", &P::Destroy);
    c.op("DestroyInTime", &P::DestroyInTime);
    c.op("SetRenderTrue", &P::SetRenderTrue);
    c.op("SetRenderFalse", &P::SetRenderFalse);
}

namespace {

int DamageOfWeaponInHand(platform::World& world) {
    return ResourcesController::Of(world).Weapon(LevelState::Of(world).weaponInHand).damage;
}

// The level's effect sounds go out through the in-level sound manager.
void PlayLevelSound(platform::World& world, const platform::AudioClip* clip) {
    SoundManager::Of(world).PlayOneShot(clip);
}

}  // namespace

void ProjectileController::ThrowProjectile() {
    if (!rigidBody) return;
    rigidBody->setVelocity({0.0f, 0.0f});
    rigidBody->setAngularVelocity(0.0f);
    rigidBody->AddForce(velocity, platform::ForceMode2D::Impulse);
}

void ProjectileController::Destroy() {
    SceneController& level = SceneController::Of(world());
    if (BulletPool* pool = level.playerBulletPool.get()) pool->TakeBack(&gameObject());
    // Hidden here so that the next flight starts unseen until SetRenderTrue runs. The SetActive
    // below matters in a level without a bullet pool; otherwise TakeBack has already deactivated
    // the bullet.
    SetRenderFalse();
    gameObject().SetActive(false);
}

void ProjectileController::DestroyInTime() {
    Destroy();
}

void ProjectileController::SetRenderTrue() {
    if (render) render->setEnabled(true);
}

void ProjectileController::SetRenderFalse() {
    if (render) render->setEnabled(false);
}

void ProjectileController::PlayEffect(bool playSound) {
    if (PoolObject* pool = SceneController::Of(world()).explodePool2.get()) {
        if (platform::GameObject* puff = pool->getPoolItem()) {
            const platform::Vec3 at = transform().position();
            puff->transform().setPosition(at);
            // The direction comes from the launch impulse, not from the body, whose motion the
            // collision may have changed: a velocity of (-5, 2) gives a scale x of -1, and an x of
            // 0 gives 1.
            puff->transform().setLocalScale({velocity.x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
        }
    }
    if (playSound) PlayLevelSound(world(), ResourcesController::Of(world()).shootInGround);
}

void ProjectileController::OnActivate() {
    Invoke("DestroyInTime", timeToDestroy);
    Invoke("SetRenderTrue", timeToEnableRender);
}

void ProjectileController::OnDeactivate() {
    CancelInvoke();
}

void ProjectileController::OnCollisionEnter(const platform::Collision& collision) {
    platform::GameObject& other = *collision.gameObject;
    if (auto* entity = other.GetComponent<Entity>()) {
        // The soldier's own kind is passed through: the bullet flies on.
        if (entity->entityType == EntityType::player) return;
        // An enemy's bullet skips this block but still reaches Destroy, so it is spent on the
        // entity without hurting it.
        if (currentShooter == Shooter::Player) {
            const platform::Vec3 at = transform().position();
            entity->TakeDamage(DamageOfWeaponInHand(world()), velocity, at.xy());
        }
    }
    // Hooks of the entity may have deactivated or destroyed anything; the tests below read tags only.
    const bool deadEnd = other.CompareTag("DeadEnd");
    DeadEndController* barricade = deadEnd ? other.GetComponent<DeadEndController>() : nullptr;
    // The DeadEnd tag by itself brings the sound only when there is no DeadEndController; with
    // one, the block below damages the barricade and adds a silent puff.
    if (other.CompareTag("Ground") || other.GetComponent<ExplosivesController>() || (deadEnd && !barricade))
        PlayEffect(true);
    if (deadEnd) {
        if (barricade) barricade->TakeDamage();
        PlayEffect(false);
    }
    Destroy();
}

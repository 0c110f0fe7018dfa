/*
 * Fires an enemy's bullets from a fixed pool and ends their flight on a hit or by timer. OnStart
 * fills the pool with inactive objects; Shoot takes the first inactive one, switches it on and
 * hands it to Launch, which sets the velocity and schedules Destroy. Destroy only deactivates the
 * object, and that inactive flag is what offers the bullet to Shoot again. The cartridge count
 * belongs to the enemy: Shoot reads it and Attack lowers it.
 */
#include "prototypes/enemy_gun.hpp"

#include <cmath>

#include "combat/pool_object.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "player/my_player_controller.hpp"
#include "prototypes/my_enemy_controller.hpp"

EVAC_DESCRIBE(EnemyGun) {
    c.field("holder", &EnemyGun::holder).field("bulletPrefab", &EnemyGun::bulletPrefab);
    c.field("bulletCount", &EnemyGun::bulletCount);
    c.op("Shoot", &EnemyGun::Shoot);
}

EVAC_DESCRIBE(EnemyBullet) {
    c.field("damage", &EnemyBullet::damage).field("timeToDestroy", &EnemyBullet::timeToDestroy);
    c.field("rigidBody", &EnemyBullet::rigidBody);
    c.op("Destroy", &EnemyBullet::Destroy);
}

using platform::Vec2;
using platform::Vec3;

void EnemyGun::OnStart() {
    // A filled pool is kept, so a repeated start makes no second set of bullets.
    if (!bullets.empty()) return;
    if (!holder)
        platform::Log::Error("EnemyGun on '" + gameObject().path() + "' has no _enemy; it never fires");
    if (bulletCount > 0 && !bulletPrefab)
        platform::Log::Error("EnemyGun on '" + gameObject().path() + "' has no bulletPrefab; it never fires");
    if (!bulletPrefab) return;
    // A negative count would become a huge size_t, so it is reserved as 0; the loop below then
    // makes nothing either.
    bullets.reserve(static_cast<std::size_t>(bulletCount > 0 ? bulletCount : 0));
    for (int i = 0; i < bulletCount; ++i) {
        platform::GameObject* bullet = world().Instantiate(bulletPrefab, transform().position());
        // Shoot uses this component without a null test, so a prefab lacking it must leave the
        // pool empty.
        if (!bullet->GetComponent<EnemyBullet>()) {
            platform::Log::Error("EnemyGun on '" + gameObject().path() + "': bulletPrefab '" +
                                 bulletPrefab.name + "' has no EnemyBullet; it never fires");
            world().Destroy(bullet);
            bullets.clear();
            return;
        }
        bullet->SetActive(false);
        bullets.emplace_back(bullet);
    }
}

void EnemyGun::Shoot() {
    MyEnemyController* e = holder.get();
    if (!e || e->dead || e->weaponInHand.bulletsInCartridge <= 0) return;
    platform::GameObject* bullet = nullptr;
    for (const auto& b : bullets) {
        // The null test passes over bullets whose objects have been destroyed since the start.
        if (b && !b->activeSelf()) {
            bullet = b.get();
            break;
        }
    }
    if (!bullet) return;

    const platform::GameObject* muzzle = e->weaponInHand.bulletSpawn.get();
    const Vec3 at = muzzle ? muzzle->transform().position() : e->transform().position();
    const float dir = e->movementSettings.facingRight ? 1.0f : -1.0f;
    // Moved before it is switched on, so that it is not active where its last flight ended.
    bullet->transform().setPosition(at);
    bullet->SetActive(true);
    bullet->GetComponent<EnemyBullet>()->Launch({dir * e->weaponInHand.speed, 0.0f});
    e->Attack();

    if (PoolObject* flames = SceneController::Of(world()).playerFlamePool.get()) {
        if (platform::GameObject* flame = flames->getPoolItem()) {
            flame->transform().setPosition(at);
            flame->transform().setLocalScale({dir, 1.0f, 1.0f});
        }
    }
    if (auto* source = e->GetComponent<platform::AudioSource>())
        if (const platform::AudioClip* clip = ResourcesController::Of(world()).shotRifle)
            source->PlayOneShot(clip);
    // Attack has already run, so "loaded" is what remains: a shot fired with 5 loaded reports 4.
    if (world().trace().enabled())
        world().trace().Emit("enemy_shot",
                             {{"x", at.x}, {"y", at.y}, {"loaded", e->weaponInHand.bulletsInCartridge}});
}

void EnemyBullet::Launch(Vec2 metresPerSecond) {
    velocity = metresPerSecond;
    if (platform::RigidBody2D* body = rigidBody.get()) {
        body->setVelocity(velocity);
        body->setAngularVelocity(0.0f);
    }
    const Vec3 s = transform().localScale();
    // The sign is put on the absolute value because the object is reused: a scale of 2 flying left
    // becomes -2, and a later flight to the right gives 2 again.
    const float sx = velocity.x < 0.0f ? -std::abs(s.x) : std::abs(s.x);
    transform().setLocalScale({sx, s.y, s.z});
    // A timer left from an earlier flight would end this one too soon.
    CancelInvoke();
    Invoke("Destroy", timeToDestroy);
}

void EnemyBullet::Destroy() {
    CancelInvoke();
    gameObject().SetActive(false);
}

// Also covers a bullet switched off by something other than Destroy, whose timer would otherwise
// still be pending.
void EnemyBullet::OnDeactivate() {
    CancelInvoke();
}

void EnemyBullet::OnTriggerEnter(platform::Collider& other) {
    // Once a contact has switched the bullet off, further contacts are ignored, so one bullet
    // hurts only once.
    if (!gameObject().activeInHierarchy()) return;
    if (MyPlayerController* soldier = other.GetComponentInParent<MyPlayerController>()) {
        if (soldier->Health() > 0) {
            const Vec3 at = transform().position();
            soldier->TakeDamage(damage, velocity, at.xy());
            if (world().trace().enabled())
                world().trace().Emit("enemy_hit", {{"damage", damage}, {"health", soldier->Health()}});
        }
        // Outside the health test: a dead soldier still stops the bullet but takes no damage.
        Destroy();
        return;
    }
    if (other.gameObject().CompareTag("Ground")) {
        if (PoolObject* puffs = SceneController::Of(world()).explodePool2.get()) {
            if (platform::GameObject* puff = puffs->getPoolItem()) {
                puff->transform().setPosition(transform().position());
                puff->transform().setLocalScale({velocity.x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
            }
        }
        Destroy();
    }
}

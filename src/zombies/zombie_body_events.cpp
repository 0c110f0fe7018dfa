/*
 * Carries out the moments of a zombie's animation that touch the rest of the level: the bite's
 * damage, the scattered body parts and the release of a rock. Shared objects are looked up through
 * the level's controllers at each call, so nothing is cached between events. The zombie's own
 * state is changed through owner, and the steps that need it are skipped when it is missing.
 */
#include "zombies/zombie_body_events.hpp"

#include "camera/camera_effect.hpp"
#include "combat/pool_object.hpp"
#include "game/level_state.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "game/sound_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/zombie_controller.hpp"

using platform::Vec2;
using platform::Vec3;

EVAC_DESCRIBE(ZombieBodyEvents) {
    c.field("owner", &ZombieBodyEvents::owner);
    c.field("distanceToAttack", &ZombieBodyEvents::distanceToAttack);
    c.op("CheckAttackState", &ZombieBodyEvents::CheckAttackState);
    c.op("DoEffect", &ZombieBodyEvents::DoEffect);
    c.op("GetAttackType", &ZombieBodyEvents::GetAttackType);
    c.op("Throw", &ZombieBodyEvents::Throw);
}

void ZombieBodyEvents::CheckAttackState() {
    const Vec3 here = transform().position();
    const Vec3 toPlayer = LevelState::Of(world()).soldierPosition - here;
    // Squared lengths avoid a root, and z counts as well. With the default reach of 1, an offset
    // of (0.6, 0.7) gives 0.85 and lands, while (0.8, 0.7) gives 1.13 and misses.
    if (toPlayer.sqrMagnitude() > distanceToAttack * distanceToAttack) return;
    MyPlayerController* soldier = SceneController::Of(world()).playerController.get();
    if (!soldier) return;
    // The blow travels from the zombie towards the soldier: that direction, not the zombie's world
    // position, orients the blood of the bite.
    soldier->TakeDamage(ResourcesController::Of(world()).enemyDamage, Vec2{toPlayer.x, toPlayer.y});
    if (CameraEffect* screen = LevelCameraEffect(world())) screen->Flash();
    SoundManager::Of(world()).PlayOneShot(ResourcesController::Of(world()).GetEnemyAttackSound());
}

void ZombieBodyEvents::DoEffect() {
    SceneController& level = SceneController::Of(world());
    platform::Transform* parent = transform().parent();
    // GetChild(3) is the fourth child, so the parent needs more than three.
    if (parent && parent->childCount() > 3 && level.enemyPartsPool) {
        if (platform::GameObject* part = level.enemyPartsPool->getPoolItem())
            part->transform().setPosition(parent->GetChild(3)->position());
    }
    // The torn body joins the corpses' layer, named in data/physics.json (our layers are numbered
    // differently from a fixed index).
    if (ZombieController* zombie = owner.get())
        if (const int corpses = world().layers().Find("DeadEnemy"); corpses >= 0)
            zombie->gameObject().setLayer(corpses);
}

void ZombieBodyEvents::GetAttackType() {
    if (ZombieController* zombie = owner.get()) zombie->GetAttackType();
}

void ZombieBodyEvents::Throw() {
    ZombieController* zombie = owner.get();
    if (!zombie) return;
    platform::GameObject* rock = zombie->rock.get();
    if (!rock) return;
    // Clearing both fields ends the behaviour tree's rock branch, which tests rockIsNear. The
    // local pointer still reaches the rock for the steps below, and its position is read before it
    // is switched off.
    zombie->rock = nullptr;
    zombie->rockIsNear = false;
    if (PoolObject* pile = SceneController::Of(world()).firePilePartsPool.get()) {
        if (platform::GameObject* part = pile->getPoolItem())
            part->transform().setPosition(rock->transform().position());
    }
    if (auto* col = rock->GetComponent<platform::BoxCollider2D>()) col->setEnabled(false);
    rock->SetActive(false);
}

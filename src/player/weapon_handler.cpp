#include "player/weapon_handler.hpp"
#include "game/level_state.hpp"

#include "platform/core/world.hpp"

#include "camera/camera_effect.hpp"
#include "combat/pool_object.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "game/sound_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "player/my_character_controller.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/zombie_controller.hpp"

using platform::Vec2;
using platform::Vec3;

EVAC_DESCRIBE(WeaponHandler) {
    c.field("character", &WeaponHandler::character);
    c.field("owner", &WeaponHandler::owner);
    c.field("distanceToAttack", &WeaponHandler::distanceToAttack);
    c.op("Attack", &WeaponHandler::Attack);
    c.op("DoFlame", &WeaponHandler::DoFlame);
    c.op("PlayReload", &WeaponHandler::PlayReload);
    c.op("CheckAttackState", &WeaponHandler::CheckAttackState);
    c.op("DoEffect", &WeaponHandler::DoEffect);
    c.op("GetAttackType", &WeaponHandler::GetAttackType);
    c.op("Throw", &WeaponHandler::Throw);
}

namespace {
// The child at `index` of the handler's parent object (the character's own object), or null.
platform::Transform* ParentChild(const platform::Component& c, int index) {
    platform::Transform* parent = c.transform().parent();
    if (!parent || parent->childCount() <= index) return nullptr;
    return parent->GetChild(index);
}
}  // namespace

void WeaponHandler::Attack() {
    if (MyCharacterController* ch = character.get()) ch->Attack();
}

void WeaponHandler::DoFlame() {
    SceneController& level = SceneController::Of(world());
    platform::Transform* parent = transform().parent();
    if (!parent) return;
    if (platform::Transform* flamePoint = ParentChild(*this, 3); flamePoint && level.playerFlamePool) {
        if (platform::GameObject* flame = level.playerFlamePool->getPoolItem()) {
            const Vec3 s = parent->localScale();
            flame->transform().setLocalScale({s.x, s.y, 1.0f});
            flame->transform().setPosition(flamePoint->position());
            flamePoint->ReserveChildren(16);  // once: room for the flames burning at a time
            flame->transform().SetParent(flamePoint, true);
        }
    }
    PoolObject* shells = LevelState::Of(world()).weaponInHand == WeaponType::shotgun
                             ? level.playerShellShotgunPool.get()
                             : level.playerShellPistolPool.get();
    if (platform::Transform* shellPoint = ParentChild(*this, 4); shellPoint && shells) {
        if (platform::GameObject* shell = shells->getPoolItem())
            shell->transform().setPosition(shellPoint->position());
    }
}

void WeaponHandler::CheckAttackState() {
    const Vec3 here = transform().position();
    const Vec3 toPlayer = LevelState::Of(world()).soldierPosition - here;
    if (toPlayer.sqrMagnitude() > distanceToAttack * distanceToAttack) return;
    MyPlayerController* soldier = SceneController::Of(world()).playerController.get();
    if (!soldier) return;
    // The blow travels from the zombie towards the soldier: that direction, not the zombie's world
    // position, orients the blood of the bite.
    soldier->TakeDamage(ResourcesController::Of(world()).enemyDamage, Vec2{toPlayer.x, toPlayer.y});
    if (CameraEffect* screen = LevelCameraEffect(world())) screen->Flash();
    SoundManager::Of(world()).PlayOneShot(ResourcesController::Of(world()).GetEnemyAttackSound());
}

void WeaponHandler::DoEffect() {
    SceneController& level = SceneController::Of(world());
    if (platform::Transform* point = ParentChild(*this, 3); point && level.enemyPartsPool) {
        if (platform::GameObject* part = level.enemyPartsPool->getPoolItem())
            part->transform().setPosition(point->position());
    }
    // The torn body joins the corpses' layer, named in data/physics.json (our layers are numbered
    // differently from a fixed index).
    if (ZombieController* zombie = owner.get())
        if (const int corpses = world().layers().Find("DeadEnemy"); corpses >= 0)
            zombie->gameObject().setLayer(corpses);
}

void WeaponHandler::GetAttackType() {
    if (ZombieController* zombie = owner.get()) zombie->GetAttackType();
}

void WeaponHandler::Throw() {
    ZombieController* zombie = owner.get();
    if (!zombie) return;
    platform::GameObject* rock = zombie->rock.get();
    if (!rock) return;
    zombie->rock = nullptr;
    zombie->rockIsNear = false;
    if (PoolObject* pile = SceneController::Of(world()).firePilePartsPool.get()) {
        if (platform::GameObject* part = pile->getPoolItem())
            part->transform().setPosition(rock->transform().position());
    }
    if (auto* col = rock->GetComponent<platform::BoxCollider2D>()) col->setEnabled(false);
    rock->SetActive(false);
}

/*
 * Carries an airdrop from the parachute's activation to the handing over of its loot. Activation
 * resets the pooled parachute and starts its countdown; a touch swaps the crate for a loot item,
 * and the countdown then deactivates the parachute whether or not it was touched. The flag worked
 * decides who re-arms the airdrop, this parachute or the item.
 */
#include "pickups/loot_controller.hpp"
#include "game/level_state.hpp"

#include "game/scene_controller.hpp"
#include "pickups/ammo_controller.hpp"
#include "pickups/loot_pool.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/my_character_controller.hpp"
#include "player/my_player_controller.hpp"
#include "player/weapon_system.hpp"

EVAC_DESCRIBE(LootController) {
    c.field("worked", &LootController::worked);
    c.field("timeToDestroy", &LootController::timeToDestroy);
    c.field("collectibleType", &LootController::collectibleType);
    c.op("DestroyMe", &LootController::DestroyMe);
    c.op("InitiateParachute", &LootController::InitiateParachute);
}

// Null when the parachute has no child; the callers then carry on without a crate.
platform::GameObject* LootController::Crate() const {
    const platform::Transform& t = transform();
    return t.childCount() > 0 ? &t.GetChild(0)->gameObject() : nullptr;
}

// Undoes what the last use left: a hidden crate, a pending countdown and a set worked. OnActivate
// has to call it before Invoke, or CancelInvoke would drop the new countdown.
void LootController::InitiateParachute() {
    if (platform::GameObject* crate = Crate()) crate->SetActive(true);
    CancelInvoke();
    worked = false;
}

void LootController::OnActivate() {
    InitiateParachute();
    Invoke("DestroyMe", timeToDestroy);
    if (collectibleType != CollectibleType::ammo) return;
    if (platform::GameObject* crate = Crate())
        if (auto* picture = crate->GetComponentInChildren<platform::SpriteRenderer>(true))
            WeaponSystem::SetImageAmmoUI(picture, LevelState::Of(world()).spawnWeaponType);
}

void LootController::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().GetComponent<MyCharacterController>() || worked) return;
    SceneController& level = SceneController::Of(world());
    const MyPlayerController* soldier = level.playerController.get();
    // Any character's touch gets this far, but the level's own soldier must exist and be alive for
    // the loot to be given.
    if (!soldier || soldier->dead) return;
    LootPool* pool = level.lootPool.get();
    platform::GameObject* item = pool ? pool->getLootItem(collectibleType) : nullptr;
    platform::GameObject* crate = Crate();
    // Without a free item the crate stays: the soldier may try again once one is back in the pool.
    if (!item) return;
    if (crate) item->transform().setPosition(crate->transform().position());
    if (crate) crate->SetActive(false);
    item->SetActive(true);
    // The parachute itself stays active until its countdown ends; this stops further touches from
    // drawing more items.
    worked = true;
}

void LootController::DestroyMe() {
    gameObject().SetActive(false);
    // After a hand-over the item re-arms the kind when it goes. Doing it here too could bring a
    // new airdrop while the item still lies there.
    if (!worked) AmmoController::CanSpawnItem(world(), collectibleType);
}

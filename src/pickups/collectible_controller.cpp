/*
 * Runs the things the soldier picks up by touching them: airdrop loot, virus samples and weapons.
 * A loot item is reused from a pool, so its activation resets it; from then on either a touch or a
 * countdown spent off screen leads to DestroyMe, which re-arms the airdrop and starts the blink
 * that ends in deactivation. Its weapon kind comes from LevelState, where the airdrop left it.
 * Samples and weapons are simpler and act directly on the level's managers.
 */
#include "pickups/collectible_controller.hpp"
#include "game/level_state.hpp"

#include <string>
#include "game/sound_manager.hpp"

#include "game/mission.hpp"
#include "game/missions_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "pickups/ammo_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "player/my_player_controller.hpp"
#include "player/weapon_system.hpp"

// DestroyMe and blink are registered under the same strings that Invoke and StartRoutine are given
// below, so a rename has to change both places.
EVAC_DESCRIBE(CollectibleController) {
    using C = CollectibleController;
    c.field("render", &C::render).field("worked", &C::worked);
    c.field("timeToDestroy", &C::timeToDestroy).field("time", &C::time).field("visible", &C::visible);
    c.field("weaponKind", &C::weaponKind).field("collectibleType", &C::collectibleType);
    c.field("value", &C::value);
    c.op("DestroyMe", &C::DestroyMe);
    c.op("CheckWeaponType", &C::CheckWeaponType);
    c.op("InitiateLoot", &C::InitiateLoot);
    c.routine("blink", &C::blink);
}

EVAC_DESCRIBE(ExampleController) {
    c.field("isTaken", &ExampleController::isTaken);
    c.op("TakeItem", &ExampleController::TakeItem);
}

EVAC_DESCRIBE(WeaponItemController) {
    using W = WeaponItemController;
    c.field("weaponType", &W::weaponType).field("ammoCount", &W::ammoCount);
    c.field("ammoCountText", &W::ammoCountText);
    c.op("TakeItem", &W::TakeItem);
}

namespace {
void TracePickup(platform::World& world, const char* kind) {
    // The check comes first so that no fields are built while tracing is off.
    if (world.trace().enabled()) world.trace().Emit("pickup", {{"kind", kind}});
}
}  // namespace

// ------------------------------------------------------------------------------ CollectibleController

void CollectibleController::OnStart() {
    // A renderer on the first child replaces the one set in the designer; without one the
    // designer's stays.
    const platform::Transform& t = transform();
    if (t.childCount() > 0)
        if (auto* r = t.GetChild(0)->gameObject().GetComponent<platform::SpriteRenderer>()) render = r;
}

void CollectibleController::OnActivate() {
    // The item may have been taken in an earlier use, and a leftover true would make it impossible
    // to pick up.
    worked = false;
    if (collectibleType == CollectibleType::ammo) CheckWeaponType();
    if (platform::SpriteRenderer* r = render.get()) {
        r->setEnabled(true);
        // seen_ starts from the present view, so OnLateFrame reports changes only. An item that
        // appears off screen has no change to report, hence its countdown is started here.
        seen_ = r->isVisible();
        if (!seen_) Invoke("DestroyMe", timeToDestroy);
    }
}

void CollectibleController::OnLateFrame() {
    const platform::SpriteRenderer* r = render.get();
    // With the picture on this very object the visibility hooks arrive by themselves, and
    // following it here as well would answer each change twice.
    if (!r || &r->gameObject() == &gameObject() || r->isVisible() == seen_) return;
    // The blink hides the picture; that is not the item leaving the screen.
    if (!r->enabled()) return;
    seen_ = r->isVisible();
    if (seen_) {
        OnBecameVisible();
    } else {
        OnBecameInvisible();
    }
}

// Kind and picture come from the same value, so the item shows what it gives. weaponKind is the
// item's own copy: a later airdrop for another weapon does not alter an item already lying there.
void CollectibleController::CheckWeaponType() {
    const platform::Sprite* picture =
        ResourcesController::Of(world()).Weapon(LevelState::Of(world()).spawnWeaponType).ammoPicture;
    weaponKind = LevelState::Of(world()).spawnWeaponType;
    if (platform::SpriteRenderer* r = render.get()) r->sprite = picture;
}

void CollectibleController::OnTriggerEnter(platform::Collider& other) {
    auto* player = other.gameObject().GetComponent<MyPlayerController>();
    // worked also covers the blink after a pick-up, when the item is still active and could be
    // entered again.
    if (!player || worked) return;
    if (collectibleType == CollectibleType::heath) {
        player->TakeHeath(value);
    } else {
        const MissionsManager* missions = SceneController::Of(world()).missionManager.get();
        const Mission* mission = missions ? missions->currentMission : nullptr;
        // Stays 0 when there is no current mission; the item is then used up without giving any
        // bullets.
        int amount = 0;
        if (mission) {
            switch (LevelState::Of(world()).weaponInHand) {
                case WeaponType::pistol:
                    amount = mission->pistolAmmoCountLootBox;
                    break;
                case WeaponType::shotgun:
                    amount = mission->shotgunAmmoCountLootBox;
                    break;
                case WeaponType::rifle:
                    amount = mission->rifleAmmoCountLootBox;
                    break;
            }
        }
        value = amount;
        player->TakeAmmo(value, weaponKind);
    }
    // Set before the item starts to go, so that leaving the screen during the blink does not start
    // a countdown for an item already taken.
    worked = true;
    TracePickup(world(), CollectibleKindName(collectibleType));
    DestroyMe();
}

// Reached directly from a pick-up and by name from the countdown. The kind is re-armed before the
// blink, so the next airdrop need not wait for this item to vanish.
void CollectibleController::DestroyMe() {
    AmmoController::CanSpawnItem(world(), collectibleType);
    StartRoutine("blink");
}

// Three rounds of 0.1 s hidden and 0.1 s shown make 0.6 s. The renderer is fetched anew after each
// wait, since it may have gone meanwhile. The last step leaves the picture on, and only the
// deactivation makes the item free for the pool again.
platform::Routine CollectibleController::blink() {
    for (int i = 0; i < 3; ++i) {
        if (platform::SpriteRenderer* r = render.get()) r->setEnabled(false);
        co_await platform::WaitSeconds{0.1f};
        if (platform::SpriteRenderer* r = render.get()) r->setEnabled(true);
        co_await platform::WaitSeconds{0.1f};
    }
    gameObject().SetActive(false);
}

void CollectibleController::OnBecameInvisible() {
    if (!worked) Invoke("DestroyMe", timeToDestroy);
}

void CollectibleController::OnBecameVisible() {
    // Drops the countdown rather than pausing it: with timeToDestroy 5, an item seen again after 4
    // seconds gets the full 5 when it next leaves the screen.
    CancelInvoke();
}

void CollectibleController::InitiateLoot() {
    // Resets the pick-up state as activation does, but leaves the picture's visibility and the
    // countdown alone.
    worked = false;
    if (collectibleType == CollectibleType::ammo) CheckWeaponType();
}

// ---------------------------------------------------------------------------------- ExampleController

void ExampleController::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().GetComponent<MyPlayerController>() || isTaken) return;
    // Marked before TakeItem, so a second entry cannot count the sample twice.
    isTaken = true;
    TakeItem();
}

void ExampleController::TakeItem() {
    // Without a missions manager the sample still sounds, is traced and disappears, but is not
    // counted.
    if (MissionsManager* missions = SceneController::Of(world()).missionManager.get())
        missions->IncrementCollectedExamples();
    SoundManager::Of(world()).PlayOneShot(ResourcesController::Of(world()).takeSample);
    TracePickup(world(), "sample");
    gameObject().SetActive(false);
}

// ------------------------------------------------------------------------------- WeaponItemController

void WeaponItemController::OnStart() {
    // Written once at start; nothing here updates the label if ammoCount changes afterwards.
    // Copying by range converts each digit to the label's own character type.
    if (platform::Text* label = ammoCountText.get()) {
        const std::string digits = std::to_string(ammoCount);
        label->text.assign(digits.begin(), digits.end());
    }
}

void WeaponItemController::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject().GetComponent<MyPlayerController>()) TakeItem();
}

// The item is neither marked as taken nor deactivated here, which is why each new entry gives the
// bullets again.
void WeaponItemController::TakeItem() {
    if (WeaponSystem* weapons = SceneController::Of(world()).weaponSystem.get())
        weapons->AddPlayerType(weaponType, ammoCount);
    TracePickup(world(), "weapon");
}

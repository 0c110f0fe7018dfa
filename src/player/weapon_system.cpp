/*
 * Moves ammunition counts between the soldier's hand and one storage slot per weapon. The counts
 * of the weapon in hand live in the soldier's weaponInHand, and its slot is brought up to date
 * only when SetPreviousWeapon puts it away. LevelState's weaponInHand names the slot to write, so
 * it may change only after that store. InitBullets sets up the list and the counts that switching
 * and pickups then work on.
 */
#include "player/weapon_system.hpp"
#include "game/level_state.hpp"

#include <algorithm>

#include "game/mission.hpp"
#include "game/missions_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/image.hpp"
#include "player/change_player.hpp"
#include "player/my_player_controller.hpp"
#include "player/player_type.hpp"

EVAC_DESCRIBE(WeaponSystem) {
    using W = WeaponSystem;
    c.field("ammoRifleInReserve", &W::ammoRifleInReserve)
        .field("ammoPistolInReserve", &W::ammoPistolInReserve);
    c.field("ammoShotgunInReserve", &W::ammoShotgunInReserve);
    c.op("SwitchWeapon", &W::SwitchWeapon);
}

namespace {
MyPlayerController* TheSoldier(platform::World& world) {
    return SceneController::Of(world).playerController.get();
}
// ChangePlayer is looked up on the soldier's object, so without a soldier both this and TypeOf
// answer null.
ChangePlayer* Change(platform::World& world) {
    MyPlayerController* p = TheSoldier(world);
    return p ? p->GetComponent<ChangePlayer>() : nullptr;
}
const PlayerType* TypeOf(platform::World& world, WeaponType w) {
    ChangePlayer* change = Change(world);
    return change ? change->TypeOf(w) : nullptr;
}
void TakeLimits(MyPlayerController& p, const PlayerType& t) {
    p.weaponInHand.maxBulletsInCartridge = t.maxBulletsInCartridge;
    p.weaponInHand.maxBulletsInReserve = t.maxBulletsInReserve;
}
}  // namespace

// Returns a reference, so callers can change the stored count in place, as Reload does for a
// weapon put away while loading. Any value other than shotgun or rifle ends at the pistol's slot.
int& WeaponSystem::StoredReserve(WeaponType weapon) {
    switch (weapon) {
        case WeaponType::shotgun:
            return ammoShotgunInReserve;
        case WeaponType::rifle:
            return ammoRifleInReserve;
        case WeaponType::pistol:
            break;
    }
    return ammoPistolInReserve;
}

int& WeaponSystem::StoredCartridge(WeaponType weapon) {
    switch (weapon) {
        case WeaponType::shotgun:
            return ammoShotgunInCartridge;
        case WeaponType::rifle:
            return ammoRifleInCartridge;
        case WeaponType::pistol:
            break;
    }
    return ammoPistolInCartridge;
}

void WeaponSystem::InitBullets() {
    unblockedPlayerTypes.clear();
    ammoPistolInCartridge = ammoRifleInCartridge = ammoShotgunInCartridge = 0;
    // The class-wide weapon outlives the previous level: every level starts with the pistol in hand.
    LevelState::Of(world()).weaponInHand = WeaponType::pistol;
    const PlayerType* pistol = TypeOf(world(), WeaponType::pistol);
    // Added before the others, so the pistol is first in the switching order.
    AddItem(pistol);
    const MissionsManager* missions = SceneController::Of(world()).missionManager.get();
    const Mission* mission = missions ? missions->currentMission : nullptr;
    ammoPistolInReserve = mission ? mission->initPistolBulletInReserve : 0;
    if (MyPlayerController* p = TheSoldier(world())) {
        p->weaponInHand.bulletsInReserve = ammoPistolInReserve;
        // The pistol starts unloaded, and the first reload fills it from the reserve: with 30 in
        // reserve and a cartridge size of 12, 12 are loaded and 18 remain.
        p->weaponInHand.bulletsInCartridge = 0;
        p->weaponInHand.isReloading = false;
        if (pistol) TakeLimits(*p, *pistol);
    }
    // The ammo count only decides whether the weapon is unlocked; the starting reserve comes from
    // a separate mission value. The shotgun below works the same way.
    if (mission && mission->rifleAmmoCount > 0) {
        ammoRifleInReserve = mission->initRifleBulletInReserve;
        AddItem(TypeOf(world(), WeaponType::rifle));
    }
    if (mission && mission->shotgunAmmoCount > 0) {
        ammoShotgunInReserve = mission->initShotgunBulletInReserve;
        AddItem(TypeOf(world(), WeaponType::shotgun));
    }
    if (ChangePlayer* change = Change(world())) change->ChangePlayerController(WeaponType::pistol);
}

void WeaponSystem::SetPreviousWeapon(WeaponType /*weapon*/) {
    MyPlayerController* p = TheSoldier(world());
    if (!p) return;
    // The slot is chosen by the weapon still in hand, so this must run before weaponInHand
    // changes; otherwise the old weapon's counts would land in the new weapon's slot.
    StoredReserve(LevelState::Of(world()).weaponInHand) = p->weaponInHand.bulletsInReserve;
    StoredCartridge(LevelState::Of(world()).weaponInHand) = p->weaponInHand.bulletsInCartridge;
    p->weaponInHand.bulletsInReserve = 0;
    p->weaponInHand.bulletsInCartridge = 0;
    // A reload under way belongs to the weapon put away; it finishes in storage (MyPlayerController::Reload).
    p->weaponInHand.isReloading = false;
}

WeaponType WeaponSystem::ChangeWeapon() const {
    if (unblockedPlayerTypes.empty()) return LevelState::Of(world()).weaponInHand;
    const ChangePlayer* change = Change(world());
    const PlayerType* current = change ? change->currentPlayerType : nullptr;
    const auto it = std::find(unblockedPlayerTypes.begin(), unblockedPlayerTypes.end(), current);
    // Wraps round at the end: with three weapons listed and the last in hand, (2 + 1) % 3 = 0
    // gives the first. A null current type is never in the list, so it also leads to the first.
    const std::size_t next =
        it == unblockedPlayerTypes.end()
            ? 0
            : (static_cast<std::size_t>(it - unblockedPlayerTypes.begin()) + 1) % unblockedPlayerTypes.size();
    return unblockedPlayerTypes[next]->weaponKind;
}

void WeaponSystem::SwitchWeapon() {
    ChangeWeaponStuff(ChangeWeapon());
}

void WeaponSystem::ChangeWeaponStuff(WeaponType weapon) {
    MyPlayerController* p = TheSoldier(world());
    const PlayerType* type = TypeOf(world(), weapon);
    // Checked before anything is stored, so a missing soldier or weapon type leaves the hand as it
    // was.
    if (!p || !type) return;
    // Storing comes before loading. When the only unlocked weapon is switched to itself, its
    // counts go into the slot and come straight back.
    SetPreviousWeapon(weapon);
    p->weaponInHand.bulletsInReserve = StoredReserve(weapon);
    p->weaponInHand.bulletsInCartridge = StoredCartridge(weapon);
    LevelState::Of(world()).weaponInHand = type->weaponKind;
    if (p->world().trace().enabled())
        p->world().trace().Emit("weapon", {{"weapon", static_cast<int>(type->weaponKind)}});
    // Reads the weapon from LevelState, so it has to follow the assignment above.
    SetImageAmmoUI(ammoUI.get());
    TakeLimits(*p, *type);
    SceneController::Of(world()).UpdateUI();
    if (ChangePlayer* change = Change(world())) change->ChangePlayerController(weapon);
}

void WeaponSystem::AddPlayerType(WeaponType weapon, int ammoCount) {
    MyPlayerController* p = TheSoldier(world());
    const PlayerType* type = TypeOf(world(), weapon);
    if (!p || !type) return;
    SetPreviousWeapon(weapon);
    // Read after the store, so picking up the weapon already in hand still counts the reserve he
    // was carrying.
    const int stored = StoredReserve(weapon);
    AddItem(type);
    LevelState::Of(world()).weaponInHand = type->weaponKind;
    // TakeAmmo clamps to the limit of the weapon in hand, so the new limits must be in place
    // before it is called.
    TakeLimits(*p, *type);
    // The picked-up weapon is now in hand, so the HUD shows its ammunition picture at once.
    SetImageAmmoUI(ammoUI.get());
    // The hand's reserve is 0 after the store, so the stored bullets are added back here. With 20
    // stored, 15 picked up and a limit of 30, he ends with 30. TakeAmmo also refreshes the UI and
    // plays the reload sound.
    p->TakeAmmo(ammoCount + stored);
    if (ChangePlayer* change = Change(world())) change->ChangePlayerController(weapon);
}

// Keeps the list free of nulls and duplicates. ChangeWeapon relies on this: it dereferences the
// entry it picks, and a repeated entry would upset the cycle.
void WeaponSystem::AddItem(const PlayerType* type) {
    if (!type) return;
    if (std::find(unblockedPlayerTypes.begin(), unblockedPlayerTypes.end(), type) ==
        unblockedPlayerTypes.end()) {
        unblockedPlayerTypes.push_back(type);
    }
}

void WeaponSystem::RemoveItem(const PlayerType* type) {
    std::erase(unblockedPlayerTypes, type);
}

// Only takes the weapon out of the switching order: its stored counts stay, and if it is in hand
// it remains there until the next switch, which goes to the first one listed.
void WeaponSystem::DeletePlayerType(WeaponType weapon, int /*ammoCount*/) {
    RemoveItem(TypeOf(world(), weapon));
}

void WeaponSystem::SetImageAmmoUI(platform::Image* image) {
    if (!image) return;
    platform::World& w = image->world();
    image->sprite = ResourcesController::Of(w).Weapon(LevelState::Of(w).weaponInHand).ammoPicture;
}

void WeaponSystem::SetImageAmmoUI(platform::SpriteRenderer* sprite, WeaponType weapon) {
    if (!sprite) return;
    sprite->sprite = ResourcesController::Of(sprite->world()).Weapon(weapon).ammoPicture;
}

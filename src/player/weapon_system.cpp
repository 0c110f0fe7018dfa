#include "player/weapon_system.hpp"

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
    c.field("ammoRifleInBuffel", &W::ammoRifleInBuffel).field("ammoPistolInBuffel", &W::ammoPistolInBuffel);
    c.field("ammoShootgunInBuffel", &W::ammoShootgunInBuffel);
    c.op("ChangeWapon", &W::ChangeWapon);
}

namespace {
MyPlayerController* Soldier() {
    return SceneController::Instance()._playerController.get();
}
ChangePlayer* Change() {
    MyPlayerController* p = Soldier();
    return p ? p->GetComponent<ChangePlayer>() : nullptr;
}
const PlayerType* TypeOf(WeaponType w) {
    ChangePlayer* change = Change();
    return change ? change->TypeOf(w) : nullptr;
}
void TakeLimits(MyPlayerController& p, const PlayerType& t) {
    p._weapon.maxBulletsInCartridge = t.maxBulletsInCartridge;
    p._weapon.maxBulletsInBuffel = t.maxBulletsInBuffel;
}
}  // namespace

int& WeaponSystem::StoredBuffel(WeaponType weapon) {
    switch (weapon) {
        case WeaponType::shootgun:
            return ammoShootgunInBuffel;
        case WeaponType::rifle:
            return ammoRifleInBuffel;
        case WeaponType::pistol:
            break;
    }
    return ammoPistolInBuffel;
}

int& WeaponSystem::StoredCartridge(WeaponType weapon) {
    switch (weapon) {
        case WeaponType::shootgun:
            return ammoShootgunInCartridge;
        case WeaponType::rifle:
            return ammoRifleInCartridge;
        case WeaponType::pistol:
            break;
    }
    return ammoPistolInCartridge;
}

void WeaponSystem::InitBullets() {
    _UnblockedPlayerTypes.clear();
    ammoPistolInCartridge = ammoRifleInCartridge = ammoShootgunInCartridge = 0;
    // The class-wide weapon outlives the previous level: every level starts with the pistol in hand.
    MyPlayerController::weaponType = WeaponType::pistol;
    const PlayerType* pistol = TypeOf(WeaponType::pistol);
    AddItem(pistol);
    const MissionsManager* missions = SceneController::Instance()._missionManager.get();
    const Mission* mission = missions ? missions->curruntMission : nullptr;
    ammoPistolInBuffel = mission ? mission->InitPistolBulletInBuffel : 0;
    if (MyPlayerController* p = Soldier()) {
        p->_weapon.bulletsInBuffel = ammoPistolInBuffel;
        p->_weapon.bulletsInCartridge = 0;
        p->_weapon.IsReloading = false;
        if (pistol) TakeLimits(*p, *pistol);
    }
    if (mission && mission->rifleAmmoCount > 0) {
        ammoRifleInBuffel = mission->InitRifleBulletInBuffel;
        AddItem(TypeOf(WeaponType::rifle));
    }
    if (mission && mission->shootgunAmmoCount > 0) {
        ammoShootgunInBuffel = mission->InitShootgunBulletInBuffel;
        AddItem(TypeOf(WeaponType::shootgun));
    }
    if (ChangePlayer* change = Change()) change->ChangePlayerController(WeaponType::pistol);
}

void WeaponSystem::SetPreviousWeapon(WeaponType /*weapon*/) {
    MyPlayerController* p = Soldier();
    if (!p) return;
    StoredBuffel(MyPlayerController::weaponType) = p->_weapon.bulletsInBuffel;
    StoredCartridge(MyPlayerController::weaponType) = p->_weapon.bulletsInCartridge;
    p->_weapon.bulletsInBuffel = 0;
    p->_weapon.bulletsInCartridge = 0;
    // A reload under way belongs to the weapon put away; it finishes in storage (MyPlayerController::Reload).
    p->_weapon.IsReloading = false;
}

WeaponType WeaponSystem::ChangeWeapon() const {
    if (_UnblockedPlayerTypes.empty()) return MyPlayerController::weaponType;
    const ChangePlayer* change = Change();
    const PlayerType* current = change ? change->currentPlayerType : nullptr;
    const auto it = std::find(_UnblockedPlayerTypes.begin(), _UnblockedPlayerTypes.end(), current);
    const std::size_t next = it == _UnblockedPlayerTypes.end()
                                 ? 0
                                 : (static_cast<std::size_t>(it - _UnblockedPlayerTypes.begin()) + 1) %
                                       _UnblockedPlayerTypes.size();
    return _UnblockedPlayerTypes[next]->_weaponType;
}

void WeaponSystem::ChangeWapon() {
    ChangeWeaponStuff(ChangeWeapon());
}

void WeaponSystem::ChangeWeaponStuff(WeaponType weapon) {
    MyPlayerController* p = Soldier();
    const PlayerType* type = TypeOf(weapon);
    if (!p || !type) return;
    SetPreviousWeapon(weapon);
    p->_weapon.bulletsInBuffel = StoredBuffel(weapon);
    p->_weapon.bulletsInCartridge = StoredCartridge(weapon);
    MyPlayerController::weaponType = type->_weaponType;
    if (p->world().trace().enabled())
        p->world().trace().Emit("weapon", {{"weapon", static_cast<int>(type->_weaponType)}});
    SetImageAmmoUI(AmmoUI.get());
    TakeLimits(*p, *type);
    SceneController::Instance().UpdateUI();
    if (ChangePlayer* change = Change()) change->ChangePlayerController(weapon);
}

void WeaponSystem::AddPlayerType(WeaponType weapon, int ammoCount) {
    MyPlayerController* p = Soldier();
    const PlayerType* type = TypeOf(weapon);
    if (!p || !type) return;
    SetPreviousWeapon(weapon);
    const int stored = StoredBuffel(weapon);
    AddItem(type);
    MyPlayerController::weaponType = type->_weaponType;
    TakeLimits(*p, *type);
    // The picked-up weapon is now in hand, so the HUD shows its ammunition picture at once.
    SetImageAmmoUI(AmmoUI.get());
    p->TakeAmmo(ammoCount + stored);
    if (ChangePlayer* change = Change()) change->ChangePlayerController(weapon);
}

void WeaponSystem::AddItem(const PlayerType* type) {
    if (!type) return;
    if (std::find(_UnblockedPlayerTypes.begin(), _UnblockedPlayerTypes.end(), type) ==
        _UnblockedPlayerTypes.end()) {
        _UnblockedPlayerTypes.push_back(type);
    }
}

void WeaponSystem::RemoveItem(const PlayerType* type) {
    std::erase(_UnblockedPlayerTypes, type);
}

void WeaponSystem::DeletePlayerType(WeaponType weapon, int /*ammoCount*/) {
    RemoveItem(TypeOf(weapon));
}

void WeaponSystem::SetImageAmmoUI(platform::Image* image) {
    if (!image) return;
    const ResourcesController& res = ResourcesController::_Instance();
    switch (MyPlayerController::weaponType) {
        case WeaponType::pistol:
            image->sprite = res.ammoPistol;
            break;
        case WeaponType::shootgun:
            image->sprite = res.ammoShootgun;
            break;
        case WeaponType::rifle:
            image->sprite = res.ammoRifle;
            break;
    }
}

void WeaponSystem::SetImageAmmoUI(platform::SpriteRenderer* sprite, WeaponType weapon) {
    if (!sprite) return;
    const ResourcesController& res = ResourcesController::_Instance();
    switch (weapon) {
        case WeaponType::pistol:
            sprite->sprite = res.ammoPistol;
            break;
        case WeaponType::shootgun:
            sprite->sprite = res.ammoShootgun;
            break;
        case WeaponType::rifle:
            sprite->sprite = res.ammoRifle;
            break;
    }
}

#pragma once
#include <vector>

#include "game/weapon_type.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Image;
class SpriteRenderer;
}  // namespace platform
class PlayerType;

// The soldier's unlocked weapons (in switching order), the stored counts of the weapons not in hand, the
// HUD ammunition picture and weapon switching. Reached through SceneController::Of(world()).weaponSystem.
class WeaponSystem : public platform::Component {
  public:
    std::vector<const PlayerType*> unblockedPlayerTypes;
    int ammoRifleInReserve = 0, ammoPistolInReserve = 0, ammoShotgunInReserve = 0;
    int ammoRifleInCartridge = 0, ammoPistolInCartridge = 0, ammoShotgunInCartridge = 0;
    platform::Ref<platform::Image> ammoUI;  // found by the level controller (tag "AmmoImage")

    // Level start: pistol (and the mission's rifle and shotgun) unlocked with their starting reserves,
    // the pistol's values in the soldier's hand.
    void InitBullets();
    // A weapon pickup: the weapon in hand is stored, the picked one goes in hand with ammoCount more
    // bullets in reserve; the HUD shows its ammunition picture.
    void AddPlayerType(WeaponType weapon, int ammoCount);
    // The weapon-switch control: ChangeWeaponStuff(ChangeWeapon()).
    void SwitchWeapon();
    // The next unlocked weapon after the one in hand (the first when the one in hand is not listed).
    WeaponType ChangeWeapon() const;
    void ChangeWeaponStuff(WeaponType weapon);
    // Stores the soldier's counts under the weapon in hand and empties his hand; the argument is unused.
    void SetPreviousWeapon(WeaponType weapon);
    void AddItem(const PlayerType* type);
    void RemoveItem(const PlayerType* type);
    void DeletePlayerType(WeaponType weapon, int ammoCount);

    // The stored counts of a weapon.
    int& StoredReserve(WeaponType weapon);
    int& StoredCartridge(WeaponType weapon);

    // The ammunition picture of the weapon in hand / of the given weapon (other values leave it alone).
    static void SetImageAmmoUI(platform::Image* image);
    static void SetImageAmmoUI(platform::SpriteRenderer* sprite, WeaponType weapon);
};

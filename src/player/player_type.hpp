#pragma once
#include "game/weapon_type.hpp"
#include "platform/core/vec.hpp"
#include "platform/scenes/asset_library.hpp"

namespace platform {
class AnimatorController;
}

// One weapon as data (data/player_types/NAME.json): the soldier's body animations with it, where its
// muzzle, flame and shell points sit, and its cartridge and reserve sizes.
class PlayerType : public platform::DataAsset {
  public:
    const platform::AnimatorController* animator = nullptr;
    platform::Vec3 posBulletSpawn;    // local position of the muzzle point, metres
    platform::Vec3 posBulletScatter;  // local position of the shell-ejection point
    platform::Vec3 posFlameEffect;    // local position of the muzzle-flame point
    WeaponType weaponKind = WeaponType::pistol;
    int maxBulletsInReserve = 0;
    int maxBulletsInCartridge = 0;
};

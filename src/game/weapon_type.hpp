#pragma once

// The soldier's weapons. The weapon in hand is the class-wide LevelState::Of(world()).weaponInHand.
enum class WeaponType : int {
    pistol = 0,
    shotgun = 1,
    rifle = 2,
};

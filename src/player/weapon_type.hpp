#pragma once

// The soldier's weapons. The weapon in hand is the class-wide MyPlayerController::weaponType.
enum class WeaponType : int {
    pistol = 0,
    shootgun = 1,
    rifle = 2,
};

// Old name of MyPlayerController::weaponType, kept only until every reader has moved: it refers to the
// same value, so there is still one weapon in hand.
struct CurrentWeapon {
    static WeaponType& weaponType;
};

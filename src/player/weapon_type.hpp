#pragma once

// The soldier's weapons. The weapon in hand is the class-wide MyPlayerController::weaponType.
enum class WeaponType : int {
    pistol = 0,
    shootgun = 1,
    rifle = 2,
};

// The weapon in hand, class-wide: bullets read it at impact, the tuning registry picks shot sounds by it.
// It outlives scene loads; level set-up puts the pistol back in hand.
struct CurrentWeapon {
    static inline WeaponType weaponType = WeaponType::pistol;
};

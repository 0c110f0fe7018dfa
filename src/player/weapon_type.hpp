#pragma once

// The soldier's weapons. The weapon in hand is the class-wide MyPlayerController::weaponType.
enum class WeaponType : int {
    pistol = 0,
    shotgun = 1,
    rifle = 2,
};

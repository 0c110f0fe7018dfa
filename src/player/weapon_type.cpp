/*
 * Binds CurrentWeapon::weaponType as a reference to the player's static, so both names share one
 * variable.
 */
#include "player/weapon_type.hpp"

#include "player/my_player_controller.hpp"

WeaponType& CurrentWeapon::weaponType = MyPlayerController::weaponType;

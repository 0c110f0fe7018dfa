#pragma once
#include "game/weapon_type.hpp"
#include "platform/core/system.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class World;
}

// What the actors of a world share about the soldier and the airdrops, kept by the world across scene
// loads (a new level's soldier and airdrop controller take it over as it was left).
struct LevelState final : platform::System {
    // The world's state, added when there is none yet.
    static LevelState& Of(platform::World& world);

    // The soldier's weapon in hand.
    WeaponType weaponInHand = WeaponType::pistol;
    // The soldier's world position, published once per frame (PlayerPosition); (0, 0, 0) before any
    // soldier has started; it outlives the soldier until a new one writes it.
    platform::Vec3 soldierPosition{};
    // Where the soldier last stood on the ground.
    platform::Vec3 lastGroundPosition{};
    // The airdrop cycles: a kind is armed again when its parachute expires untouched or its loot goes.
    bool canSpawnAmmo = true;
    bool canSpawnHealth = true;
    // The weapon the last ammunition drop was made for; the crate and its loot item show and refill it.
    WeaponType spawnWeaponType = WeaponType::pistol;
};

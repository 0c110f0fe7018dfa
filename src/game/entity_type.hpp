#pragma once

// The kind of a damageable object; explosion damage depends on it.
enum class EntityType : int {
    player = 0,
    character = 1,
    explosives = 2,
    mine = 3,
    kamikaze = 4,
    grenade = 5,
    barrel = 6,
    bomb = 7,
};

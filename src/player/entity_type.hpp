#pragma once

// The kind of a damageable object; explosion damage depends on it.
enum class EntityType : int {
    player = 0,
    character = 1,
    expolives = 2,
    mine = 3,
    kamikadze = 4,
    granade = 5,
    barrel = 6,
    bobm = 7,
};

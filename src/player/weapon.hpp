#pragma once
#include "platform/core/field_codec.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class GameObject;
}

// The weapon in the soldier's hand: its counts are swapped in and out by WeaponSystem on every change.
struct Weapon {
    int bulletsInCartridge = 0;                       // loaded; firing never takes it below 0
    int maxBulletsInCartridge = 0;                    // cartridge size of the weapon in hand
    int bulletsInReserve = 0;                         // reserve of the weapon in hand
    int maxBulletsInReserve = 0;                      // reserve limit of the weapon in hand
    platform::Ref<platform::GameObject> bulletSpawn;  // the muzzle point (designer)
    float speed = 0.0f;  // impulse given to a bullet, mass × metres per second (designer)
    bool isReloading = false;
};

template <>
struct platform::IsDescribedStruct<Weapon> : std::true_type {};

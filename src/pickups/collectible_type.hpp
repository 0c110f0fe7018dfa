#pragma once

// The kinds of airdrop and of the loot items they leave (CollectibleController::CollectibleType).
enum class CollectibleType : int { heath = 0, ammo = 1 };

// "health" or "ammo", as the trace names them; null for any other value.
inline const char* CollectibleKindName(CollectibleType type) {
    switch (type) {
        case CollectibleType::heath:
            return "health";
        case CollectibleType::ammo:
            return "ammo";
    }
    return nullptr;
}

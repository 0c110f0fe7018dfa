#pragma once
#include <vector>

#include "game/weapon_type.hpp"
#include "pickups/collectible_type.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace platform {
class GameObject;
class World;
}  // namespace platform
class MyPlayerController;
class PlanePass;

// Decides when an airdrop comes and places its parachute: ammunition when the soldier has nothing left
// for the weapon in hand (within the mission's allowance), health when he falls below the threshold.
// Each kind is on its own one-at-a-time cycle, kept by the flags of the world's LevelState: a kind is armed
// again when its parachute expires untouched or its loot item goes. Sits beside the level controller, which
// runs both checks every frame and arms both kinds at every level start.
class AmmoController : public platform::Component {
  public:
    platform::Vec3 spawnOffset;  // world units from the soldier at which a parachute appears (designer)
    int healthThreshold = 0;     // a health drop comes while his health is below this (designer)

    // Finds the level's supply plane, if it has one.
    void OnStart() override;
    void CheckAmmoState(MyPlayerController* player);
    void CheckHealthState(MyPlayerController* player);
    // A free parachute of the kind from the level's loot pool, placed at pos; null when none is free.
    platform::GameObject* SpawnLoot(CollectibleType effectType, platform::Vec3 pos);
    static void CanSpawnItem(platform::World& world, CollectibleType kind);

    // Where a parachute for a soldier standing at `soldier` comes down: spawnOffset from him, unless an
    // end of the level or a barricade (both tagged DeadEnd) stands between him and that point, when it
    // comes down as far on his other side; straight above him when both sides are closed. A crate
    // behind a wall could never be reached, and its kind would come again only where he cannot go.
    platform::Vec3 DropPoint(platform::Vec3 soldier);

  private:
    // The plane is heard (and seen, where the level has one) and the drop is traced with its x.
    void Announce(CollectibleType type, platform::Vec3 soldier, platform::Vec3 drop);
    platform::Ref<PlanePass> plane_;
    std::vector<platform::RaycastHit> hits_;  // reused by DropPoint
};

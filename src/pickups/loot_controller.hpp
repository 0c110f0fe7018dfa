#pragma once
#include "pickups/collectible_type.hpp"
#include "platform/core/component.hpp"

// On every airdrop parachute: shows the crate for timeToDestroy seconds from its activation; a
// character who touches it gets the loot item of its kind where the crate was. A parachute that expires
// untouched re-arms its kind; one that handed its item over leaves that to the item.
// Shape: the first child is the crate, with a sprite renderer somewhere under it.
class LootController : public platform::Component {
  public:
    bool worked = false;                                      // the loot item has been handed over
    float timeToDestroy = 0.0f;                               // seconds of life from activation (designer)
    CollectibleType collectibleType = CollectibleType::ammo;  // (designer)

    void OnActivate() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void DestroyMe();
    void InitiateParachute();

  private:
    platform::GameObject* Crate() const;
};

#pragma once
#include <vector>

#include "pickups/collectible_type.hpp"
#include "platform/core/component.hpp"
#include "platform/core/template.hpp"

namespace platform {
class GameObject;
}

// The parachutes and loot items of the level's airdrops, itemCount copies of each template made at
// start under this object. An entry is free while it is inactive; it returns by deactivating itself.
class LootPool : public platform::Component {
  public:
    int itemCount = 0;  // copies of each template (designer)
    platform::Template ammoParachute;
    std::vector<platform::GameObject*> ammoParachuteList;
    platform::Template healthParachute;
    std::vector<platform::GameObject*> healthParachuteList;
    platform::Template ammoLoot;
    std::vector<platform::GameObject*> ammoLootList;
    platform::Template healthLoot;
    std::vector<platform::GameObject*> healthLootList;

    void OnStart() override;
    // The first free parachute / loot item of the kind, activated (its activation hook has run); null when
    // none is free or the kind is unknown.
    platform::GameObject* getLootParachute(CollectibleType effectType);
    platform::GameObject* getLootItem(CollectibleType effectType);

  private:
    void Fill(const platform::Template& original, std::vector<platform::GameObject*>& list);
    static platform::GameObject* FirstFree(std::vector<platform::GameObject*>& list);
};

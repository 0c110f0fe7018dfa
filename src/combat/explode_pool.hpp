#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/template.hpp"

namespace platform {
class GameObject;
}

// A fixed-size pool of two kinds of item, made at start as root objects (not under the pool). Nothing
// in the game takes from it; the blood and blast effects use the level controller's generic pools.
class ExplodePool : public platform::Component {
  public:
    int itemCount = 0;
    platform::Template itemPrefab1;
    platform::Template itemPrefab2;
    std::vector<platform::GameObject*> itemList1;
    std::vector<platform::GameObject*> itemList2;

    void OnStart() override;
    // For 1 or 2: the first inactive copy of that list, activated. Null when all are active, when
    // itemCount is 0 or less, or for any other number.
    platform::GameObject* getItem(int itemNo);

  private:
    void Fill(const platform::Template& prefab, std::vector<platform::GameObject*>& list);
};

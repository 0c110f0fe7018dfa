#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/template.hpp"

namespace platform {
class GameObject;
}

// A growing stack of inactive copies of one template. Items are made at start and afterwards only when
// the pool runs dry; they are never destroyed during play.
class PoolObject : public platform::Component {
  public:
    int poolCount = 0;
    platform::Template objectPrefab;
    std::vector<platform::GameObject*> objectList;  // free items, inactive

    void OnStart() override;

    // Pops a free copy (or makes one) and activates it: its activation hooks run before the caller
    // places it. Never fails for lack of items.
    platform::GameObject* getPoolItem();
    // Pushes the item and deactivates it. Handing back an item that is already free changes nothing,
    // so it can never be handed out twice.
    void TakeBack(platform::GameObject* item);

  private:
    platform::GameObject* MakeCopy();
};

#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/template.hpp"

namespace platform {
class GameObject;
}

// A growing stack of inactive copies of one template. Items are made at start (poolCount, from the scene:
// enough for the level's steady demand) and afterwards only when the pool runs dry; they are never
// destroyed during play. A dry pool grows by half its size at once, so a demand larger than the data
// foresaw costs a few growth frames, not one copy on every frame until it is met.
class PoolObject : public platform::Component {
  public:
    int poolCount = 0;  // copies made at start
    platform::Template objectPrefab;
    std::vector<platform::GameObject*> objectList;  // free items, inactive

    void OnStart() override;

    // Pops a free copy (or makes one) and activates it: its activation hooks run before the caller
    // places it. Never fails for lack of items.
    platform::GameObject* getPoolItem();
    // Pushes the item and deactivates it. Handing back an item that is already free changes nothing,
    // so it can never be handed out twice.
    void TakeBack(platform::GameObject* item);

    // Copies made so far, handed out or free.
    int madeCount() const { return made_; }

  private:
    platform::GameObject* MakeCopy();
    void Grow();

    int made_ = 0;
};

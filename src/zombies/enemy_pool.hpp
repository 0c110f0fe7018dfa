#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/ring_queue.hpp"
#include "platform/core/template.hpp"

namespace platform {
class GameObject;
}

// The level's zombies: maxEnemyLimit + 1 inactive copies made at start from randomly chosen templates,
// handed out oldest first and taken back by the zombies themselves. Copies are never destroyed in play.
// Runs after the level controller, whose set-up writes maxEnemyLimit.
class EnemyPool : public platform::Component {
  public:
    static constexpr int kExecutionOrder = 10;
    static constexpr int kMaxItems = 1000;  // copies at most, whatever the mission says

    int itemCount = 0;
    std::vector<platform::Template> itemPrefabList;           // zombie templates
    platform::RingQueue<platform::GameObject*> itemList;      // inactive copies ready for use, oldest first
    std::vector<platform::Ref<platform::GameObject>> copies;  // every copy made, free or in play

    void OnStart() override;
    // The oldest free copy, activated (its activation hooks run where it last stood); null when the pool
    // is empty or the copy no longer exists (it is then dropped). When the queue is empty, a copy that
    // left play without being handed back (switched off by other means) is taken back first, so that
    // lost copies never starve the spawner.
    platform::GameObject* getItem();
    // Queues the object unless it is already queued.
    void PushItem(platform::GameObject* object);
};

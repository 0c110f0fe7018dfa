/*
 * Makes the level's whole stock of zombies at start, then lends them out through a first-in,
 * first-out queue. OnStart switches each copy off and enters it in both lists: itemList for the
 * free ones, copies for every one made. getItem takes from the front and searches copies when the
 * queue runs dry; PushItem adds at the back.
 */
#include "zombies/enemy_pool.hpp"

#include <algorithm>

#include "game/resources_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(EnemyPool) {
    c.order(EnemyPool::kExecutionOrder);
    c.field("itemPrefabList", &EnemyPool::itemPrefabList);
}

void EnemyPool::OnStart() {
    // The limit comes from the level's mission: a runaway number makes a refused pool, not gigabytes of
    // zombies.
    const int limit = ResourcesController::Of(world()).maxEnemyLimit;
    // A limit of 5 makes 6 copies and 999 makes the full 1000; 1000 or -1 makes none.
    itemCount = limit >= 0 && limit < kMaxItems ? limit + 1 : 0;
    itemList.clear();
    itemList.reserve(static_cast<std::size_t>(itemCount));
    copies.clear();
    if (limit < 0 || limit >= kMaxItems)
        platform::Log::Error("EnemyPool on '" + gameObject().path() + "': a zombie limit of " +
                             std::to_string(limit) + " is outside 0.." + std::to_string(kMaxItems - 1) +
                             "; no zombies");
    // Templates that failed to name anything are left out; an empty list makes an empty pool.
    std::vector<const platform::Template*> usable;
    for (const platform::Template& t : itemPrefabList)
        if (t) usable.push_back(&t);
    if (usable.size() != itemPrefabList.size())
        platform::Log::Error("EnemyPool on '" + gameObject().path() + "': an empty entry in itemPrefabList");
    if (usable.empty()) {
        platform::Log::Error("EnemyPool on '" + gameObject().path() +
                             "' has no zombie templates; no zombies");
        return;
    }
    platform::World& w = world();
    for (int i = 0; i < itemCount; ++i) {
        const int pick = w.random().Range(0, static_cast<int>(usable.size()));
        platform::GameObject* copy =
            w.Instantiate(*usable[static_cast<std::size_t>(pick)], transform().position());
        // A failed copy is skipped without a retry, so itemCount is the number asked for and the
        // lists may be shorter.
        if (!copy) continue;
        copy->SetActive(false);
        itemList.push_back(copy);
        copies.push_back(copy);
    }
}

platform::GameObject* EnemyPool::getItem() {
    if (itemList.empty())
        for (const auto& copy : copies)
            if (platform::GameObject* o = copy.get(); o && !o->activeSelf()) PushItem(o);
    if (itemList.empty()) return nullptr;
    platform::GameObject* item = itemList.front();
    itemList.pop_front();
    if (!item || !item->alive()) return nullptr;
    item->SetActive(true);
    return item;
}

void EnemyPool::PushItem(platform::GameObject* object) {
    if (!object) return;
    // A second entry would let getItem hand out one zombie twice. The object's active state is
    // left as it is.
    if (!itemList.contains(object)) itemList.push_back(object);
}

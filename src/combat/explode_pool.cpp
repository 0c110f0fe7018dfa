/*
 * Builds its copies up front and later lends them out by scanning, with an item's own active flag
 * as the only record of whether it is free. There is no call to give an item back: deactivating it
 * is enough. Before OnStart the lists are empty and getItem finds nothing.
 */
#include "combat/explode_pool.hpp"

#include <string>

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(ExplodePool) {
    c.field("itemCount", &ExplodePool::itemCount);
    c.field("itemPrefab1", &ExplodePool::itemPrefab1);
    c.field("itemPrefab2", &ExplodePool::itemPrefab2);
}

// Makes itemCount copies per list, so a count of 5 with both templates set gives ten objects.
void ExplodePool::Fill(const platform::Template& prefab, std::vector<platform::GameObject*>& list) {
    list.clear();
    if (itemCount <= 0) return;
    if (!prefab) {
        platform::Log::Error(std::string(className()) + " on '" + gameObject().path() +
                             "' misses a template");
        return;
    }
    list.reserve(static_cast<std::size_t>(itemCount));
    for (int i = 0; i < itemCount; ++i) {
        platform::GameObject* item = world().Instantiate(prefab, transform().position());
        item->SetActive(false);
        list.push_back(item);
    }
}

void ExplodePool::OnStart() {
    Fill(itemPrefab1, itemList1);
    Fill(itemPrefab2, itemList2);
}

platform::GameObject* ExplodePool::getItem(int itemNo) {
    if (itemCount <= 0 || (itemNo != 1 && itemNo != 2)) return nullptr;
    for (platform::GameObject* item : itemNo == 1 ? itemList1 : itemList2) {
        // A destroyed copy stays in the list and is passed over, so the pool shrinks by one for
        // good.
        if (item->alive() && !item->activeSelf()) {
            item->SetActive(true);
            return item;
        }
    }
    return nullptr;
}

/*
 * Keeps ready-made copies of the parachutes and loot items, so that an airdrop reuses objects
 * instead of creating them. OnStart fills one list per template with inactive copies. The two
 * getters choose a list by kind, and FirstFree claims an entry by activating it; no other record
 * of use is kept.
 */
#include "pickups/loot_pool.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(LootPool) {
    c.field("itemCount", &LootPool::itemCount);
    c.field("AmmoParachute", &LootPool::AmmoParachute).field("HealthParachute", &LootPool::HealthParachute);
    c.field("AmmoLoot", &LootPool::AmmoLoot).field("HealthLoot", &LootPool::HealthLoot);
}

void LootPool::OnStart() {
    Fill(AmmoParachute, AmmoParachuteList);
    Fill(HealthParachute, HealthParachuteList);
    Fill(AmmoLoot, AmmoLootList);
    Fill(HealthLoot, HealthLootList);
}

void LootPool::Fill(const platform::Template& original, std::vector<platform::GameObject*>& list) {
    list.clear();
    if (!original) {
        // A missing template is reported only if copies were wanted. Its list stays empty, so the
        // getters return null for it.
        if (itemCount > 0)
            platform::Log::Error("LootPool on '" + gameObject().path() + "' lacks one of its four templates");
        return;
    }
    // A negative itemCount cast straight to size_t would ask for an enormous reserve; -1 becomes 0
    // here, and the loop below then makes nothing.
    list.reserve(static_cast<std::size_t>(std::max(itemCount, 0)));
    for (int i = 0; i < itemCount; ++i) {
        platform::GameObject* copy = world().Instantiate(original, transform().position());
        copy->SetActive(false);
        copy->transform().SetParent(&transform());
        list.push_back(copy);
    }
}

platform::GameObject* LootPool::FirstFree(std::vector<platform::GameObject*>& list) {
    // Destroyed entries stay in the list and are skipped.
    for (platform::GameObject* item : list)
        if (item->alive() && !item->activeInHierarchy()) {
            // Activated before it is returned, so the next call cannot hand out the same object.
            item->SetActive(true);
            return item;
        }
    return nullptr;
}

platform::GameObject* LootPool::getLootParacute(CollectibleType _type) {
    switch (_type) {
        case CollectibleType::ammo:
            return FirstFree(AmmoParachuteList);
        case CollectibleType::heath:
            return FirstFree(HealthParachuteList);
    }
    return nullptr;
}

platform::GameObject* LootPool::getLootItem(CollectibleType _type) {
    switch (_type) {
        case CollectibleType::ammo:
            return FirstFree(AmmoLootList);
        case CollectibleType::heath:
            return FirstFree(HealthLootList);
    }
    return nullptr;
}

/*
 * Keeps ready-made parachutes and loot items so that airdrops reuse objects instead of creating
 * them. OnStart fills four lists with inactive copies, and the getters hand out the first inactive
 * one. There is no call to give a copy back: deactivating it is what returns it, so inactive means
 * free throughout.
 */
#include "pickups/loot_pool.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(LootPool) {
    c.field("itemCount", &LootPool::itemCount);
    c.field("ammoParachute", &LootPool::ammoParachute).field("healthParachute", &LootPool::healthParachute);
    c.field("ammoLoot", &LootPool::ammoLoot).field("healthLoot", &LootPool::healthLoot);
}

void LootPool::OnStart() {
    Fill(ammoParachute, ammoParachuteList);
    Fill(healthParachute, healthParachuteList);
    Fill(ammoLoot, ammoLootList);
    Fill(healthLoot, healthLootList);
}

void LootPool::Fill(const platform::Template& original, std::vector<platform::GameObject*>& list) {
    list.clear();
    if (!original) {
        // A missing template is an error only if copies were wanted; the list stays empty and its
        // getter returns null.
        if (itemCount > 0)
            platform::Log::Error("LootPool on '" + gameObject().path() + "' lacks one of its four templates");
        return;
    }
    // A negative itemCount is raised to 0 first, as the cast to size_t would turn -1 into an
    // enormous reservation.
    list.reserve(static_cast<std::size_t>(std::max(itemCount, 0)));
    for (int i = 0; i < itemCount; ++i) {
        platform::GameObject* copy = world().Instantiate(original, transform().position());
        // Made inactive at once, since an active copy would count as in use.
        copy->SetActive(false);
        copy->transform().SetParent(&transform());
        list.push_back(copy);
    }
}

// Activates the copy before returning it, so the next call cannot hand out the same one; the
// caller positions it afterwards. Destroyed copies are passed over and not replaced. Null means
// that none is free, so at most itemCount of a kind are out at once.
platform::GameObject* LootPool::FirstFree(std::vector<platform::GameObject*>& list) {
    for (platform::GameObject* item : list)
        if (item->alive() && !item->activeInHierarchy()) {
            item->SetActive(true);
            return item;
        }
    return nullptr;
}

platform::GameObject* LootPool::getLootParachute(CollectibleType effectType) {
    switch (effectType) {
        case CollectibleType::ammo:
            return FirstFree(ammoParachuteList);
        case CollectibleType::heath:
            return FirstFree(healthParachuteList);
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

platform::GameObject* LootPool::getLootItem(CollectibleType effectType) {
    switch (effectType) {
        case CollectibleType::ammo:
            return FirstFree(ammoLootList);
        case CollectibleType::heath:
            return FirstFree(healthLootList);
    }
    return nullptr;
}

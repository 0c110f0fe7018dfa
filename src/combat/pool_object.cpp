#include "combat/pool_object.hpp"

#include <algorithm>

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(PoolObject) {
    c.field("poolCount", &PoolObject::poolCount).count();
    c.field("objectPrefab", &PoolObject::objectPrefab);
}

platform::GameObject* PoolObject::MakeCopy() {
    if (!objectPrefab) {
        platform::Log::Error("PoolObject on '" + gameObject().path() + "' has no objectPrefab");
        return nullptr;
    }
    return world().Instantiate(objectPrefab, transform().position(), 0.0f, &transform());
}

void PoolObject::OnStart() {
    objectList.reserve(static_cast<std::size_t>(std::max(poolCount, 0)) + 8);
    for (int i = 0; i < poolCount; ++i) {
        platform::GameObject* copy = MakeCopy();
        if (!copy) return;
        copy->SetActive(false);
        objectList.push_back(copy);
    }
}

platform::GameObject* PoolObject::getPoolItem() {
    // Items destroyed by someone else (a scene teardown in progress) are skipped, not handed out.
    while (!objectList.empty()) {
        platform::GameObject* item = objectList.back();
        objectList.pop_back();
        if (!item->alive()) continue;
        item->SetActive(true);
        return item;
    }
    platform::GameObject* copy = MakeCopy();
    if (copy) copy->SetActive(true);
    return copy;
}

void PoolObject::TakeBack(platform::GameObject* item) {
    if (!item || !item->alive()) return;
    if (std::find(objectList.begin(), objectList.end(), item) == objectList.end()) objectList.push_back(item);
    item->SetActive(false);
}

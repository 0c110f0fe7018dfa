#include "combat/pool_object.hpp"

#include <algorithm>

#include "combat/pooled.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/trace.hpp"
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
    // Dormant: a copy made (at load or when the pool runs dry) runs no activation hook, so how many
    // copies a scene asks for never changes what a seeded run draws.
    platform::GameObject* copy =
        world().InstantiateDormant(objectPrefab, transform().position(), &transform());
    if (!copy) return nullptr;
    ++made_;
    copy->AddComponent<Pooled>()->pool = this;
    return copy;
}

// Adds max(1, made/2) inactive copies to the free list, with room reserved for every copy made so that
// handing them back never reallocates the list.
void PoolObject::Grow() {
    const int add = std::max(1, made_ / 2);
    // A pool that runs dry in play is data short of the level's demand: the trace says by how much.
    platform::Trace& trace = world().trace();
    if (trace.enabled()) trace.Emit("pool_grew", {{"pool", gameObject().name()}, {"copies", made_ + add}});
    objectList.reserve(static_cast<std::size_t>(made_ + add));
    for (int i = 0; i < add; ++i) {
        platform::GameObject* copy = MakeCopy();
        if (!copy) return;
        objectList.push_back(copy);
    }
}

void PoolObject::OnStart() {
    objectList.reserve(static_cast<std::size_t>(std::max(poolCount, 0)) + 8);
    for (int i = 0; i < poolCount; ++i) {
        platform::GameObject* copy = MakeCopy();
        if (!copy) return;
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
    Grow();
    if (objectList.empty()) return nullptr;  // no template: MakeCopy has said so
    platform::GameObject* item = objectList.back();
    objectList.pop_back();
    item->SetActive(true);
    return item;
}

void PoolObject::TakeBack(platform::GameObject* item) {
    if (!item || !item->alive()) return;
    if (std::find(objectList.begin(), objectList.end(), item) == objectList.end()) objectList.push_back(item);
    item->SetActive(false);
}

/*
 * Returns an object to its maker by the Pooled mark that PoolObject::MakeCopy puts on each copy.
 */
#include "combat/pooled.hpp"

#include "combat/pool_object.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"

EVAC_DESCRIBE(Pooled) {}

void Pooled::Return(platform::GameObject& object) {
    if (const Pooled* mark = object.GetComponent<Pooled>())
        if (PoolObject* maker = mark->pool.get()) maker->TakeBack(&object);
}

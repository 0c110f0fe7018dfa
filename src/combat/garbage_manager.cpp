/*
 * Scatters pooled debris in waves: OnStart runs the first, and each wave schedules the next as its
 * last step.
 */
#include "combat/garbage_manager.hpp"

#include "combat/pool_object.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(GarbageManager) {
    using G = GarbageManager;
    c.field("radius", &G::radius).field("minCount", &G::minCount).field("maxCount", &G::maxCount);
    c.field("timeToRepeat", &G::timeToRepeat);
    c.op("StartGarbageWave", &G::StartGarbageWave);
}

void GarbageManager::OnStart() {
    StartGarbageWave();
}

void GarbageManager::StartGarbageWave() {
    platform::Random& random = world().random();
    PoolObject* pool = SceneController::Of(world()).garbagePool.get();
    int i = 0;
    // The limit is drawn anew at each test. With 2 and 5 it is 2, 3 or 4: two pieces are certain,
    // a third needs a draw above 2, and a fourth a draw of 4.
    while (i < random.Range(minCount, maxCount)) {
        pointToStart = transform().position().xy() + random.InsideUnitCircle() * radius;
        if (pool)
            if (platform::GameObject* piece = pool->getPoolItem())
                piece->transform().setPosition({pointToStart.x, pointToStart.y, 0.0f});
        // Counts attempts, even when the pool gives nothing, so an empty pool cannot hold up the
        // loop.
        ++i;
    }
    lastWaveCount = i;
    Invoke("StartGarbageWave", static_cast<float>(random.Range(1, 1)));
}

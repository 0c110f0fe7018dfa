/*
 * Takes one pooled item per hit, then places and turns it; when the pool is missing or has no item
 * to give, the hit simply shows no blood.
 */
#include "combat/blood_on_hit.hpp"

#include "combat/pool_object.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"

void SpillBlood(platform::World& world, int healthAfter, platform::Vec2 velocity, platform::Vec2 pos) {
    SceneController& level = SceneController::Of(world);
    PoolObject* pool = healthAfter >= 1 ? level.bloodPool1.get() : level.bloodPool2.get();
    if (!pool) return;
    platform::GameObject* item = pool->getPoolItem();
    if (!item) return;
    item->transform().setPosition({pos.x, pos.y, 0.0f});
    // The full scale is written each time, so an item mirrored by an earlier hit does not stay
    // mirrored.
    item->transform().setLocalScale({velocity.x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
}

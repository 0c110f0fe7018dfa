#include "combat/base_explosives.hpp"

#include "camera/camera_effect.hpp"
#include "combat/pool_object.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"

EVAC_DESCRIBE(BaseExplosives) {
    c.base<Entity>();
    c.field("damageLayer", &BaseExplosives::damageLayer).field("radius", &BaseExplosives::radius);
    c.field("explodeTypeEffect", &BaseExplosives::explodeTypeEffect);
    c.op("BlowUp", &BaseExplosives::BlowUp);
}

void BaseExplosives::BlowUp() {
    const platform::Vec2 at = transform().position().xy();
    ExplosionDamage(at, radius);
    HitEffect(at);
    gameObject().SetActive(false);
    if (CameraEffect* effect = LevelCameraEffect(world())) effect->Effect();
}

void BaseExplosives::ExplosionDamage(platform::Vec2 center, float blastRadius) {
    // The list is this explosive's own: a chained blast fills the list of another explosive, never
    // this one, because an explosive is spent (health 0, collider off or `worked`) before it blasts.
    platform::PhysicsWorld::Of(world()).OverlapCircleAll(center, blastRadius, damageLayer, found_);
    const int damage = ResourcesController::Of(world()).GetDamageByType(entityType);
    int hits = 0;
    for (std::size_t i = 0; i < found_.size(); ++i) {
        platform::Collider* collider = found_[i].get();
        if (!collider) continue;  // destroyed by an earlier target's hooks
        platform::GameObject& target = collider->gameObject();
        Entity* entity = target.GetComponent<Entity>();
        if (!entity || entity->Health() < 1) continue;
        const platform::Transform* second = target.transform().GetChild(1);
        const platform::Vec2 pos = second ? second->position().xy() : platform::Vec2{};
        // The explosive itself may lie in its own blast: the call reaches it (and finds it spent), but
        // the trace counts only the others.
        if (entity != this) ++hits;
        entity->TakeDamage(damage, platform::Vec2{1.0f, 0.0f}, pos);
    }
    lastHits = hits;
    platform::Trace& trace = world().trace();
    if (trace.enabled())
        trace.Emit("explosion", {{"kind", traceKind()},
                                 {"type", static_cast<int>(entityType)},
                                 {"x", center.x},
                                 {"y", center.y},
                                 {"hit", hits}});
}

void BaseExplosives::HitEffect(platform::Vec2 pos) {
    if (PoolObject* pool = SceneController::Of(world()).explodePool1.get())
        if (platform::GameObject* effect = pool->getPoolItem())
            effect->transform().setPosition({pos.x, pos.y, 0.0f});
}

/*
 * Casts one ray down per frame and reports through the log alone what it meets; nothing else in
 * the world is changed. The missing box is reported once at start, so the frame step can skip the
 * touching test silently.
 */
#include "prototypes/test_ray.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/raycast_hit.hpp"

EVAC_DESCRIBE(TestRay) {
    c.field("rayLayer", &TestRay::rayLayer)
        .field("distance", &TestRay::distance)
        .field("boxCollider", &TestRay::boxCollider);
}

EVAC_DESCRIBE(HasSeenPlayer) {}

void TestRay::OnStart() {
    if (!boxCollider)
        platform::Log::Error("TestRay on '" + gameObject().path() + "' has no _box; no touching test");
}

void TestRay::OnFrame() {
    const platform::Vec2 from = transform().position().xy();
    const platform::RaycastHit hit =
        platform::PhysicsWorld::Of(world()).Raycast(from, {0.0f, -1.0f}, distance, rayLayer);
    // An empty hit must be ruled out first: the tag test and the touching test below both
    // dereference what it points to.
    if (!hit || !hit.gameObject) return;
    if (!hit.gameObject->CompareTag("Background")) return;
    platform::Log::Info("Background");
    if (platform::BoxCollider2D* box = boxCollider.get(); box && box->IsTouching(*hit.collider))
        platform::Log::Info("touching");
}

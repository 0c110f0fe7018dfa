/*
 * Drives one pooled piece of debris through two delayed calls that renew themselves. ChangeVector
 * picks a course and schedules the next change; DestroyMe keeps postponing itself while the piece
 * is visible and then returns it to the pool. Both are started by OnActivate. The flag
 * metHelicopter_ joins the parts: the trigger sets it, ChangeVector stops on it, and DestroyMe
 * clears it for the next use.
 */
#include "combat/garbage_controller.hpp"

#include "combat/pooled.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/sprite_renderer.hpp"

EVAC_DESCRIBE(GarbageController) {
    using G = GarbageController;
    c.field("rigidBody", &G::rigidBody)
        .field("vectorList", &G::vectorList)
        .field("spriteRenderer", &G::spriteRenderer);
    c.field("sortingLayerFront", &G::sortingLayerFront).field("sortingLayerBack", &G::sortingLayerBack);
    c.op("ChangeVector", &G::ChangeVector);
    c.op("DestroyMe", &G::DestroyMe);
}

void GarbageController::OnActivate() {
    ChangeVector();
    Invoke("DestroyMe", 3.0f);
    platform::Random& random = world().random();
    const float s = random.Range(0.3f, 1.8f);
    transform().setLocalScale({s, s, 1.0f});
    // Draws 0 or 1, so front and back are equally likely.
    const bool front = random.Range(0, 2) == 0;
    if (platform::SpriteRenderer* render = spriteRenderer.get()) {
        render->sortingLayerName = front ? sortingLayerFront : sortingLayerBack;
        render->sortingOrder = 5;
    }
}

// Returning before the Invoke at the end also ends the chain of course changes, so nothing
// overwrites the speed the wind gave.
void GarbageController::ChangeVector() {
    if (metHelicopter_) return;
    platform::Random& random = world().random();
    if (vectorList.empty()) {
        if (!reported_)
            platform::Log::Error("GarbageController on '" + gameObject().path() +
                                 "' has an empty _vectorList");
        reported_ = true;
    } else if (platform::RigidBody2D* body = rigidBody.get()) {
        // The upper bound is excluded, so the index stays below size(); the list is known not to
        // be empty here.
        const platform::Vec2 base =
            vectorList[static_cast<std::size_t>(random.Range(0, static_cast<int>(vectorList.size())))];
        // The velocity is replaced while the torque adds to the present spin, so the piece turns
        // sharply but keeps its rotation.
        body->setVelocity(base * static_cast<float>(random.Range(2, 3)));
        body->AddTorque(static_cast<float>(random.Range(35, 39)), platform::ForceMode2D::Force);
    }
    Invoke("ChangeVector", static_cast<float>(random.Range(2, 3)));
}

// A piece still visible at 3 s is looked at again at 5 s, 7 s and so on. One without a renderer
// counts as off screen and goes back at the first check.
void GarbageController::DestroyMe() {
    if (spriteRenderer && spriteRenderer->isVisible()) {
        Invoke("DestroyMe", 2.0f);
        return;
    }
    Pooled::Return(gameObject());
    // Without this reset a reused piece would get no course on its next activation and would
    // ignore the wind.
    metHelicopter_ = false;
    gameObject().SetActive(false);
}

void GarbageController::OnTriggerEnter(platform::Collider& other) {
    // Only the first touch of the wind blows the piece: further contacts (the wind's other colliders,
    // re-entries, any other trigger) would multiply its speed again and again.
    if (metHelicopter_ || !other.gameObject().CompareTag("Helicopter")) return;
    metHelicopter_ = true;
    if (platform::RigidBody2D* body = rigidBody.get()) {
        // The factor is a whole number from 5 to 8 applied to the present velocity, so the
        // direction is kept and a piece at rest stays at rest.
        body->setVelocity(body->velocity() * static_cast<float>(world().random().Range(5, 9)));
        body->AddTorque(20.0f, platform::ForceMode2D::Force);
    }
}

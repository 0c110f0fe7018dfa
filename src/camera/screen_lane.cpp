/*
 * Moves the streak down while it is active and switches it off after its delay.
 */
#include "camera/screen_lane.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(ScreenLane) {
    c.field("delay", &ScreenLane::delay).field("speed", &ScreenLane::speed);
    c.op("DestroyMe", &ScreenLane::DestroyMe);
}

void ScreenLane::OnActivate() {
    // Scheduled on activation and not at start, because a reused streak needs a new timer each
    // time.
    Invoke("DestroyMe", delay);
}

void ScreenLane::OnFrame() {
    transform().Translate({0.0f, -speed * world().time().deltaTime, 0.0f});
}

void ScreenLane::DestroyMe() {
    gameObject().SetActive(false);
}

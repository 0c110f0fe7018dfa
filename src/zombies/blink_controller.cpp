/*
 * Drives a sprite's visibility from a timed routine and raises an event when the blinking is over.
 * DoBlink starts the routine by the name registered in the describe block, so the two strings must
 * match.
 */
#include "zombies/blink_controller.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"

EVAC_DESCRIBE(BlinkController) {
    c.field("delay_before_blink", &BlinkController::delay_before_blink);
    c.field("blink_count", &BlinkController::blink_count);
    c.routine("blink", &BlinkController::blink);
}

namespace {
platform::SpriteRenderer* FirstChildRenderer(const platform::Transform& t) {
    if (t.childCount() == 0) return nullptr;
    return t.GetChild(0)->gameObject().GetComponent<platform::SpriteRenderer>();
}
}  // namespace

void BlinkController::OnStart() {
    _render = FirstChildRenderer(transform());
}

void BlinkController::OnActivate() {
    // Repeats the lookup while the reference is empty, so showing the sprite does not depend on
    // OnStart having run first.
    if (!_render) _render = FirstChildRenderer(transform());
    if (auto* r = _render.get()) r->setEnabled(true);
}

void BlinkController::DoBlink() {
    StartRoutine("blink");
}

platform::Routine BlinkController::blink() {
    // With the defaults the event comes after about 1 + 3 * 0.2 = 1.6 s.
    co_await platform::WaitSeconds{delay_before_blink};
    for (int i = 0; i < blink_count; ++i) {
        // The reference is read afresh after each wait, since the renderer may have gone while the
        // routine was suspended.
        if (auto* r = _render.get()) r->setEnabled(false);
        co_await platform::WaitSeconds{0.1f};
        if (auto* r = _render.get()) r->setEnabled(true);
        co_await platform::WaitSeconds{0.1f};
    }
    if (_doThings.size() > 0) _doThings.Invoke();
}

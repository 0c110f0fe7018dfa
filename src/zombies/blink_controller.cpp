/*
 * Blinks the first child's sprite in a timed routine, then raises an event.
 */
#include "zombies/blink_controller.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"

EVAC_DESCRIBE(BlinkController) {
    c.field("delayBeforeBlink", &BlinkController::delayBeforeBlink);
    c.field("blinkCount", &BlinkController::blinkCount);
    // DoBlink starts the routine by this name, so the two strings must match.
    c.routine("blink", &BlinkController::blink);
}

namespace {
platform::SpriteRenderer* FirstChildRenderer(const platform::Transform& t) {
    if (t.childCount() == 0) return nullptr;
    return t.GetChild(0)->gameObject().GetComponent<platform::SpriteRenderer>();
}
}  // namespace

void BlinkController::OnStart() {
    spriteRenderer = FirstChildRenderer(transform());
}

void BlinkController::OnActivate() {
    // Repeats the lookup while the reference is empty, so activation does not rely on OnStart
    // having run.
    if (!spriteRenderer) spriteRenderer = FirstChildRenderer(transform());
    if (auto* r = spriteRenderer.get()) r->setEnabled(true);
}

void BlinkController::DoBlink() {
    StartRoutine("blink");
}

platform::Routine BlinkController::blink() {
    co_await platform::WaitSeconds{delayBeforeBlink};
    // With the defaults, the event follows after about 1 + 3 * 0.2 = 1.6 seconds. A count of 0 or
    // less skips the blinking but still raises it.
    for (int i = 0; i < blinkCount; ++i) {
        // Fetched again after each wait, as the renderer may have gone in the meantime.
        if (auto* r = spriteRenderer.get()) r->setEnabled(false);
        co_await platform::WaitSeconds{0.1f};
        if (auto* r = spriteRenderer.get()) r->setEnabled(true);
        co_await platform::WaitSeconds{0.1f};
    }
    if (doThings.size() > 0) doThings.Invoke();
}

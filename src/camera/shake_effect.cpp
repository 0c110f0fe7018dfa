/*
 * Switches the object between two fixed positions, starting with the displaced one. Both are
 * computed once at start, before the routine that reads them, so each switch overwrites any other
 * movement of the object.
 */
#include "camera/shake_effect.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/transform.hpp"

EVAC_DESCRIBE(ShakeEffect) {
    c.field("delay", &ShakeEffect::delay).field("offset", &ShakeEffect::offset);
    c.routine("shake", &ShakeEffect::shake);
}

void ShakeEffect::OnStart() {
    startPos = transform().position();
    shakePos = startPos + offset;
    StartRoutine("shake");
}

platform::Routine ShakeEffect::shake() {
    for (;;) {
        transform().setPosition(shakePos);
        co_await platform::WaitSeconds{delay};
        transform().setPosition(startPos);
        co_await platform::WaitSeconds{delay};
    }
}

/*
 * Alternates the object between two fixed positions worked out at start.
 */
#include "camera/shake_effect.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/transform.hpp"

EVAC_DESCRIBE(ShakeEffect) {
    c.field("delay", &ShakeEffect::delay).field("offset", &ShakeEffect::offset);
    c.routine("shake", &ShakeEffect::shake);
}

void ShakeEffect::OnStart() {
    _startPos = transform().position();
    _shakePos = _startPos + offset;
    StartRoutine("shake");
}

platform::Routine ShakeEffect::shake() {
    for (;;) {
        // Both places are absolute, so errors never add up, but a move made by other code is
        // overwritten at the next switch.
        transform().setPosition(_shakePos);
        co_await platform::WaitSeconds{delay};
        transform().setPosition(_startPos);
        co_await platform::WaitSeconds{delay};
    }
}

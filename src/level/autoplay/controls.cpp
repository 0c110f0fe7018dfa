#include "level/autoplay/controls.hpp"

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"

void AutoplayControls::Release() {
    for (std::size_t i = 0; i < kKeyCount; ++i)
        holding_[i] = tapping_[i] = false;
}

void AutoplayControls::Flush(platform::World& world) {
    const float dt = world.time().deltaTime;
    // The trigger is pulled afresh now and then: a hurt soldier lets go of it.
    bool& fire = holding_[Slot(platform::Key::lctrl)];
    firingFor_ = fire && sent_[Slot(platform::Key::lctrl)] ? firingFor_ + dt : 0.0f;
    if (fire && firingFor_ > 0.5f) {
        firingFor_ = 0.0f;
        fire = false;
    }
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (kTapped[i]) {
            // Down for one frame, up for at least one before the next press.
            holding_[i] = tapping_[i] && !sent_[i];
            if (holding_[i]) tapping_[i] = false;
        }
        if (sent_[i] == holding_[i]) continue;
        sent_[i] = holding_[i];
        platform::Input::Of(world).SetKey(kKeys[i], holding_[i]);
    }
}

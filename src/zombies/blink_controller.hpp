#pragma once
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace platform {
class SpriteRenderer;
}

// Makes a corpse blink before it leaves: after `delayBeforeBlink` seconds the sprite is hidden for
// 0.1 s and shown for 0.1 s, `blinkCount` times, then `doThings` is raised. The routine stops with its
// object; the sprite is shown again on every activation, so a copy that left mid-blink is never reused
// invisible.
class BlinkController : public platform::Component {
  public:
    using DoThings = platform::Event<>;

    platform::Ref<platform::SpriteRenderer> spriteRenderer;  // the first child's sprite renderer
    DoThings doThings;
    float delayBeforeBlink = 1.0f;  // seconds
    int blinkCount = 3;

    void DoBlink();
    platform::Routine blink();

    void OnStart() override;
    void OnActivate() override;
};

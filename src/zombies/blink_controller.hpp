#pragma once
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace platform {
class SpriteRenderer;
}

// Makes a corpse blink before it leaves: after `delay_before_blink` seconds the sprite is hidden for
// 0.1 s and shown for 0.1 s, `blink_count` times, then `_doThings` is raised. The routine stops with its
// object; the sprite is shown again on every activation, so a copy that left mid-blink is never reused
// invisible.
class BlinkController : public platform::Component {
  public:
    using DoThings = platform::Event<>;

    platform::Ref<platform::SpriteRenderer> _render;  // the first child's sprite renderer
    DoThings _doThings;
    float delay_before_blink = 1.0f;  // seconds
    int blink_count = 3;

    void DoBlink();
    platform::Routine blink();

    void OnStart() override;
    void OnActivate() override;
};

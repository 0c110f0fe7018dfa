#pragma once
#include "platform/core/component.hpp"

// One streak of the streak generator: slides down its own y axis for `delay` seconds after it is
// activated, then deactivates, which hands it back to the generator.
class ScreenLane : public platform::Component {
  public:
    float delay = 0.0f;  // seconds of life after activation
    float speed = 0.0f;  // world units per second

    void OnActivate() override;
    void OnFrame() override;
    void DestroyMe();
};

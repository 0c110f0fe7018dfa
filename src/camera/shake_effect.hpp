#pragma once
#include "platform/core/component.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/vec.hpp"

// Makes its object jitter for as long as it is active: `delay` seconds at rest, `delay` seconds moved
// by `offset`, and again. With a delay of 0 it still changes place once a frame.
class ShakeEffect : public platform::Component {
  public:
    float delay = 0.0f;  // seconds at each of the two places
    platform::Vec3 startPos;
    platform::Vec3 shakePos;
    platform::Vec3 offset;  // world units

    void OnStart() override;
    platform::Routine shake();
};

#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class SpriteRenderer;
}
class AirborneMotion;

// The supply plane seen crossing the sky when an airdrop is made: it appears at startOffset from the
// soldier, flies on its AirborneMotion and is hidden again after flightSeconds.
class PlanePass : public platform::Component {
  public:
    platform::Vec3 startOffset;  // world units from the soldier (designer)
    float flightSeconds = 0.0f;  // how long it is shown (designer)
    platform::Ref<platform::SpriteRenderer> render;
    platform::Ref<AirborneMotion> motion;

    void OnStart() override;
    // A pass over `soldier`; a pass already under way starts again from there.
    void Fly(platform::Vec3 soldier);
    void Land();
};

#pragma once
#include "combat/base_explosives.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Collider;
}

// A thrown grenade. From activation it waits `delayTime` on layerInactive (so it leaves the thrower
// cleanly), then arms on layerActive; `blowTime` after activation its fuse blows it. Any damage sets
// it off at once and cancels the fuse. It knocks on the ground with a sound while it bounces.
class GrenadeController : public BaseExplosives {
  public:
    bool worked = false;                            // gone off, or going off
    float blowTime = 0.0f;                          // seconds from activation to the blast
    float delayTime = 0.0f;                         // seconds from activation to arming
    platform::Ref<platform::Collider> ownCollider;  // authored, unused
    int layerActive = 0;
    int layerInactive = 0;

    void OnActivate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void ResetDelay();
    void TakeDamage(int damage, platform::Vec2 velocity, platform::Vec2 pos) override;
    void BlowUp() override;

  protected:
    const char* traceKind() const override { return "grenade"; }

  private:
    bool blown_ = false;  // this activation's blast has happened; a stray second call does nothing
};

#pragma once
#include "combat/base_explosives.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Collider;
}

// A thrown grenade. From activation it waits `_delayTime` on LayerDeactive (so it leaves the thrower
// cleanly), then arms on LayerActive; `_blowTime` after activation its fuse blows it. Any damage sets
// it off at once and cancels the fuse. It knocks on the ground with a sound while it bounces.
class GranadeController : public BaseExplosives {
  public:
    bool worked = false;                     // gone off, or going off
    float _blowTime = 0.0f;                  // seconds from activation to the blast
    float _delayTime = 0.0f;                 // seconds from activation to arming
    platform::Ref<platform::Collider> _col;  // authored, unused
    int LayerActive = 0;
    int LayerDeactive = 0;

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

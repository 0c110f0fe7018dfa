#pragma once
#include "combat/base_explosives.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Animator;
}

// The explosive barrel: hits wear its health down (its first child's animator shows the damage through
// the integer "health"); the hit that takes it to 0 blasts it. A spent barrel ignores later hits, so a
// bullet contact queued behind the fatal one cannot set it off a second time.
class ExplosivesController : public BaseExplosives {
  public:
    ExplosivesController();

    int healthInit = 0;                          // starting and highest health
    int healthId = 0;                            // animator id of "health"
    int hitId = 0;                               // animator id of "hit"
    platform::Ref<platform::Animator> animator;  // the first child's animator, taken at start

    void OnStart() override;
    void TakeDamage(int damage, platform::Vec2 velocity, platform::Vec2 pos) override;
    void BlowUp() override;
    void ExplosionDamage(platform::Vec2 center, float radius) override;
    // The small impact puff from explodePool2 at pos, mirrored for hits travelling leftwards.
    void HitEffect(platform::Vec2 velocity, platform::Vec2 pos);
    using BaseExplosives::HitEffect;

    bool spent() const { return spent_; }

  protected:
    const char* traceKind() const override { return "barrel"; }

  private:
    bool spent_ = false;
};

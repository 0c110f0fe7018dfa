#pragma once
#include "combat/base_explosives.hpp"

// A mine: the soldier stepping into its trigger, or any damage, blows it, once per level. Zombies walk
// over it harmlessly; a blast or a shot still sets it off.
class MineController : public BaseExplosives {
  public:
    bool worked = false;

    void OnTriggerEnter(platform::Collider& other) override;
    void TakeDamage(int damage, platform::Vec2 velocity, platform::Vec2 pos) override;

  protected:
    const char* traceKind() const override { return "mine"; }
};

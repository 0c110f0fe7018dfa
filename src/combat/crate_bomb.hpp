#pragma once
#include "combat/base_explosives.hpp"

// A crate of explosives: the first damage lights it, and it blows 0.1 to 0.5 s later (which staggers
// chains of crates); later damage is ignored.
class CrateBomb : public BaseExplosives {
  public:
    bool worked = false;

    void TakeDamage(int damage, platform::Vec2 velocity, platform::Vec2 pos) override;

  protected:
    const char* traceKind() const override { return "crate_bomb"; }
};

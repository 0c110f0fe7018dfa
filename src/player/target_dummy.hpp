#pragma once
#include "game/entity.hpp"
#include "platform/core/vec.hpp"

// A practice target for test levels: it loses whatever damage it is dealt, never dies or moves, and
// traces each hit as target_hit {damage, health}. Lets a level check what the soldier's shots deal.
class TargetDummy : public Entity {
  public:
    int hits = 0;        // hits taken since the level began
    int lastDamage = 0;  // damage of the latest hit

    void TakeDamage(int damage) override;
    void TakeDamage(int damage, platform::Vec2 velocity, platform::Vec2 pos) override;
};

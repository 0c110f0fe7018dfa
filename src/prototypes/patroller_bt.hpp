#pragma once
#include "zombies/enemy_behavior.hpp"

// The shooting enemy's patrol tree as first drafted: one branch, a selector with no children, which
// fails on every tick and does nothing.
class PatrollerBT : public EnemyBehavior {
  public:
    void LoadBehavior() override;
};

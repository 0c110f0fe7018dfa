#pragma once
#include "platform/core/ref.hpp"
#include "zombies/enemy_behavior.hpp"

class MyEnemyController;

// The shooting enemy's working tree, two roots ticked side by side:
//   1. death: once health is gone, OnDead() and the whole tree stops;
//   2. a selector of
//      a. flinch: while his body plays the hit reaction, he stands and holds his fire;
//      b. attack: the soldier alive and in sight, turn to him, and fire while shots are loaded;
//      c. reload: an empty cartridge, stand still for reloadTime seconds, then a full one;
//      d. hunt: hit by a shooter he cannot see, walk toward the soldier until he sees him;
//      e. patrol: walk, turning back at each patrol point.
// Like every tree of the library it advances one step a tick.
class ShooterBT : public EnemyBehavior {
  public:
    float reloadTime = 1.0f;  // seconds standing still to refill the cartridge (designer)

    MyEnemyController* shooter() const { return enemy.get(); }
    // Hit since he last saw the soldier.
    bool alerted() const { return alerted_; }
    void LoadBehavior() override;
    // enemy := the MyEnemyController of this object, then the tree.
    void OnStart() override;

  private:
    platform::Ref<MyEnemyController> enemy;
    bool alerted_ = false;
    int lastHealth_ = 0;  // health at the previous look, to notice a hit
};

#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class MyCharacterController;
class ZombieController;

// On the animated body child of the soldier and of each zombie: the body animations call these
// operations by name as animation events.
class WeaponHandler : public platform::Component {
  public:
    platform::Ref<MyCharacterController> character;
    platform::Ref<ZombieController> owner;
    float distanceToAttack = 1.0f;  // reach of a zombie's bite, metres

    // Soldier: one bullet.
    void Attack();
    // Soldier: muzzle flame at parent child 3 (attached to it), shell at parent child 4.
    void DoFlame();
    void PlayReload() {}
    // Zombie: the bite, when the shared player position is within distanceToAttack.
    void CheckAttackState();
    // Zombie: body-part item at parent child 3; the zombie goes to physics layer 23.
    void DoEffect();
    void GetAttackType();
    // Zombie: lets go of a held rock, leaving fire-pile parts where it was.
    void Throw();
};

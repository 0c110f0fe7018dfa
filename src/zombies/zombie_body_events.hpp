#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class ZombieController;

// On the animated body child of each zombie: the zombie's animations call these operations by name as
// animation events.
class ZombieBodyEvents : public platform::Component {
  public:
    platform::Ref<ZombieController> owner;
    float distanceToAttack = 1.0f;  // reach of the bite, metres

    // The bite, when the soldier's published position is within distanceToAttack.
    void CheckAttackState();
    // Body-part item at parent child 3; the zombie goes to the corpses' physics layer.
    void DoEffect();
    void GetAttackType();
    // Lets go of a held rock, leaving fire-pile parts where it was.
    void Throw();
};

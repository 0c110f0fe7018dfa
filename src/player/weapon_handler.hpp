#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class MyCharacterController;

// On the animated body child of the soldier: his body animations call these operations by name as
// animation events (a zombie's body has ZombieBodyEvents).
class WeaponHandler : public platform::Component {
  public:
    platform::Ref<MyCharacterController> character;

    // One bullet.
    void Attack();
    // Muzzle flame at parent child 3 (attached to it), shell at parent child 4.
    void DoFlame();
    void PlayReload() {}
};

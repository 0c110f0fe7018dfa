#pragma once
#include "game/weapon_type.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform
class PlayerType;

// On the soldier's object: which animation controller asset (one per weapon) his body animator plays, and
// where the muzzle, flame and shell points sit for it.
class ChangePlayer : public platform::Component {
  public:
    platform::Ref<platform::Animator> currAnim;
    const PlayerType* pistolType = nullptr;
    const PlayerType* shotgunType = nullptr;
    const PlayerType* rifleType = nullptr;
    platform::Ref<platform::GameObject> bulletSpawn;
    platform::Ref<platform::GameObject> flamePos;
    platform::Ref<platform::GameObject> scatterPos;
    const PlayerType* currentPlayerType = nullptr;

    // Which weapon the animator's asset belongs to (pistol, shotgun, rifle checked in that order); on a
    // match also moves the points and sets currentPlayerType. No match leaves everything unchanged.
    void CheckCurrentAnimator(WeaponType& weapon);
    // Puts that weapon's asset on the animator, then re-reads it against the class-wide weapon type.
    void ChangePlayerController(WeaponType weapon);
    void SetChildPositions(const PlayerType& t);
    const PlayerType* TypeOf(WeaponType weapon) const;
    // The animator gets every weapon's asset ready, so that picking a weapon up mid-level takes nothing
    // from the heap.
    void OnCreate() override;
};

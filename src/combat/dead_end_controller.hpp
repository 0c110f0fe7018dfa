#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class Collider;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace platform

// A barricade across a passage (its colliders are tagged "DeadEnd"). Each bullet that reaches it while
// its main picture is on screen takes strength by the weapon in hand, throws block pieces and shows
// the damage phase of the strength left: 60..99 phase 1, 30..59 phase 2, below 30 phase 3, the
// collapse, which opens the passage. At 100 or more the pictures stay as they are.
class DeadEndController : public platform::Component {
  public:
    platform::Ref<platform::Collider> ownCollider;                 // taken at start
    std::vector<platform::Ref<platform::SpriteRenderer>> renders;  // [0] the main picture, [1], [2] the tops
    int currentDamagePhase = 0;  // 0 intact .. 3 collapsed; 4 removes the barricade at the next hit
    platform::Vec2 smallScale;   // scale of the chip thrown at each hit
    platform::Vec2 normalScale;  // scale of the piece thrown at each hit (x1.5 for the collapse)
    float radius = 0.0f;         // authored, unused
    const platform::Sprite* phase1Sprite = nullptr;
    const platform::Sprite* phase2Sprite = nullptr;
    const platform::Sprite* phase3Sprite = nullptr;
    int health = 0;  // strength left

    int Heath() const { return health; }
    void SetHeath(int value) { health = value; }

    // The strength a hit takes with the weapon in hand: pistol 10, shotgun 35, rifle 25.
    int WearOfWeaponInHand();
    // The phase of `strength`, or `current` while it is 100 or more.
    static int PhaseOf(int strength, int current);

    void OnStart() override;
    void TakeDamage();

  private:
    void ThrowPiece(platform::Vec3 at, platform::Vec2 scale);
    bool CheckRenders();
    bool reported_ = false;  // the data error about the pictures was logged
};

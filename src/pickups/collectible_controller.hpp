#pragma once
#include "game/weapon_type.hpp"
#include "pickups/collectible_type.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace platform {
class SpriteRenderer;
class Text;
}  // namespace platform

// A health or ammunition item, the loot a touched parachute leaves. The soldier takes it by walking
// into it; it goes after a 0.6-second blink once taken, or once it has stayed off screen for
// timeToDestroy seconds. Its going re-arms the airdrop of its kind (at the start of the blink).
class CollectibleController : public platform::Component {
  public:
    using CollectibleType = ::CollectibleType;

    platform::Ref<platform::SpriteRenderer> render;  // the picture (designer; the first child's at start)
    bool worked = false;                             // taken: no second pick-up
    float timeToDestroy = 0.0f;                      // seconds off screen before it goes (designer)
    float time = 0.0f;                               // unused (designer)
    bool visible = false;                            // unused (designer)
    WeaponType weaponKind = WeaponType::pistol;      // whose reserve an ammunition item refills
    CollectibleType collectibleType = CollectibleType::heath;
    int value = 0;  // health item: health given (designer); ammunition item: the amount given at pick-up

    void OnStart() override;
    void OnActivate() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnBecameInvisible() override;
    void OnBecameVisible() override;
    // The picture sits on a child, whose visibility hooks reach that child's components only: its changes
    // are followed here and answered as this item's own.
    void OnLateFrame() override;
    void CheckWeaponType();
    void DestroyMe();
    platform::Routine blink();
    void InitiateLoot();

  private:
    bool seen_ = false;  // the picture was visible at the last look
};

// A virus sample lying in the level (tag "VirusSample"); taking it counts towards the sample goal.
class ExampleController : public platform::Component {
  public:
    bool isTaken = false;  // never reset

    void OnTriggerEnter(platform::Collider& other) override;
    virtual void TakeItem();
};

// A weapon lying in the level: every entry of the soldier hands him the weapon with ammoCount bullets.
class WeaponItemController : public platform::Component {
  public:
    WeaponType weaponType = WeaponType::pistol;   // (designer)
    int ammoCount = 0;                            // (designer)
    platform::Ref<platform::Text> ammoCountText;  // the label beside it (designer)

    void OnStart() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void TakeItem();
};

#pragma once
#include "platform/core/event.hpp"
#include "platform/core/field_codec.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"
#include "player/my_character_controller.hpp"

namespace Ramora {
class Parallel;
}
namespace platform {
class BoxCollider2D;
class GameObject;
}  // namespace platform
class EnemyBehavior;

// A prototype humanoid enemy on the soldier's character base: a weapon with a cartridge, standing and
// crawling colliders, patrol turning points and a death handler. It decides nothing itself: the
// EnemyBehavior on the same object builds its tree from the building blocks below, and both components
// tick that tree, so it runs twice a frame. It switches itself off at start; ObjectDistanceController
// switches it on near the soldier.
//
// Damage lowers health and plays the hit reaction, but never calls OnDead(): the tree does that.
class MyEnemyController : public MyCharacterController {
  public:
    struct Weapon {
        Weapon() { bulletsInCartridge = maxBulletsInCartridge; }

        platform::Ref<platform::GameObject> bulletSpawn;  // the muzzle point (designer)
        float speed = 0.0f;                               // shot speed, metres per second (designer)
        int bulletsInCartridge = 0;                       // loaded shots
        int maxBulletsInCartridge = 0;                    // cartridge size (designer)
        bool isReloading = false;

        void Reload() { bulletsInCartridge = maxBulletsInCartridge; }
    };

    MyEnemyController();

    Ramora::Parallel* aiRoot = nullptr;  // owned by the EnemyBehavior on this object; taken at start
    platform::Event<> deathHandler;      // raised by OnDead()
    float distance = 0.0f;               // sight range to the soldier, metres (designer)
    float distanceToBlow = 0.0f;         // not read
    bool dead = false;
    bool bulletIsNear = false;        // authored; read by the conditions, never set here
    platform::Vec2 previousVelocity;  // not read
    platform::Ref<platform::BoxCollider2D> ownCollider;
    int deadId = 0;                // animator trigger "DEAD"
    int hitId = 0;                 // animator trigger "HIT"
    bool changeDirection = false;  // a patrol point was touched
    Weapon weaponInHand;

    void TakeDamage(int damage) override;
    // The fatal form also picks the death animation: 2 when the blow travels the way he faces, else 1.
    void TakeDamage(int damage, platform::Vec2 velocity, platform::Vec2 pos) override;
    void InitComponents() override;
    // One shot spent (never below 0); the shot itself is made by EnemyGun.
    void Attack() override;
    // False (and cleared) while the state is DEAD.
    bool IsFiring() override;
    // Also sets the firing layer's weight to 1 or 0.
    void SetIsFiring(bool value) override;
    // Body velocity := movement velocity × speedX.
    void OnMovement() override;

    void OnStart() override;
    // Ticks the tree, then pushes the animator parameters.
    void OnFrame() override;
    void OnTriggerEnter(platform::Collider& other) override;

    // Turns to face the soldier's shared position.
    void FlipToThePlayer();
    // Lies down dead: trigger, firing layer off, collider off and crawl-sized, body stopped and
    // kinematic, the death sound, deathHandler, then `dead`.
    virtual void OnDead();

    // --- building blocks for trees ---
    void CheckStandPosition();
    void GetUp();
    void Crawl();
    void Patrol();
    bool ConditionSet();
    // In sight: within `distance` of the soldier's shared position (at most); otherwise stops firing.
    bool PlayerDistanceControl();
    bool ConditionReload();
    bool ThereAreAmmo();
    void OnIdle();
    void OnAttack();
    bool IsDead() const { return Health() <= 0; }
    void ChangeCurrentDirection();
    void OnReLoad() {}
    void OnStateChange(CharacterStates /*state*/) {}
    void OnStateCycle() {}

  private:
    void ApplyCollider(platform::Vec2 size, platform::Vec2 offset);
    void StopBody();

    platform::Ref<EnemyBehavior> behavior_;  // keeps aiRoot's owner checkable
};

template <>
struct platform::IsDescribedStruct<MyEnemyController::Weapon> : std::true_type {};

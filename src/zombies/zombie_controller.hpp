#pragma once
#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"
#include "zombies/base_zombie_controller.hpp"
#include "zombies/i_track_bullet.hpp"

namespace platform {
class CircleCollider2D;
class GameObject;
class SpriteRenderer;
class AudioSource;
class AudioClip;
}  // namespace platform
namespace Ramora {
class Parallel;
}
class BlinkController;
class MoveOnTheWalls;
class Patrol;
class ZombieBT;

// The body of one pooled zombie: hit points, speeds, facing, crawling and climbing modes, the facts its
// behaviour tree reads, and the reactions to damage, death and removal. Its tree (ZombieBT on the same
// object) decides what to do and calls the operations below every frame.
//
// Distances are world units and are compared squared, with the exact < / <= stated at each operation.
class ZombieController : public BaseZombieController, public ITrackBullet {
  public:
    OnDeathHandler onDeathEvent;  // raised once per removal from play; subscriptions last one life

    platform::Ref<platform::SpriteRenderer> spriteRenderer;  // its visibility gates rock pick-up
    platform::Ref<MoveOnTheWalls> wallClimbing;
    platform::Ref<Patrol> patrol;
    Ramora::Parallel* aiRoot = nullptr;  // the tree of the ZombieBT on this object; not owned
    int inAirLayer = 0;
    int onTheGroundLayer = 0;
    float gravityScale = 1.0f;      // restored when climbing ends
    float distanceToAttack = 1.0f;  // stop and attack strictly closer than this
    float distanceToSeePlayer = 8.0f;
    bool hasSeenPlayer = false;
    bool followPlayerOnY = false;
    float timeInFollowPlayer = 0.0f;  // seconds of chasing since the last stop
    float timeToBreakFollowPlayer = 5.0f;
    bool isBreakFollow = false;
    platform::Vec3 lastPos;
    bool isDeadEnter = false;
    float distanceToDeath = 30.0f;  // removed at or beyond this distance from a living soldier
    float playerIsNearYDistance = 1.5f;
    bool playerIsNear = false;
    float timeToWait = 0.1f;  // seconds of frame time above which the chase re-draws followPlayerOnY
    platform::Ref<platform::CircleCollider2D> circleCollider2D;
    platform::Ref<BlinkController> blink;
    bool hasMetObstacle = false;
    bool rockIsNear = false;
    platform::Ref<platform::GameObject> rock;
    bool canThrow = true;
    // The zombie's own source, for sounds at its place; its scream, hurt and bite sounds go through the
    // level's SoundManager.
    platform::Ref<platform::AudioSource> audioSource;

    // --- ITrackBullet ---
    bool bulletIsNear() const override { return bulletIsNear_; }
    void setBulletIsNear(bool value) override { bulletIsNear_ = value; }

    bool IsZombieDead() const { return health <= 0; }
    bool IsZombieIsClimbing() const { return movementSettings.IsClimbing; }
    bool IsClimbing() const { return movementSettings.IsClimbing; }
    void SetIsClimbing(bool value);
    bool IsPlayerIsNear();
    void ApproachToPlayer();
    void Scream(bool canSkip);
    void GetUp();
    void Crawl();
    void JumpOnTheGround() { SetIsClimbing(false); }
    void SetFollowPlayerOnY();
    void ReconsiderFollowPlayerByY() { SetFollowPlayerOnY(); }
    void CallInvokeResetIsBreakFollowPlayer();
    void ResetIsBreakFollowPlayer();
    // Once per life, from the tree's death branch: death trigger, kill count, corpse blink.
    void OnDead();
    bool HasMetObstacle() const { return hasMetObstacle; }
    void SetHasMetObstacle(bool value) { hasMetObstacle = value; }
    void SetHasMetObstacleFalse() { hasMetObstacle = false; }
    void GetAttackType();
    // Back into the enemy pool, deactivated.
    void DestroyMe();
    virtual void FlipToThePlayer();
    void Throw();
    void SetCanThrowTrue() { canThrow = true; }
    void ZombieAttack();
    void GoClimbing() { SetIsClimbing(true); }
    bool GetDown();
    void CheckLastPos();

    void TakeDamage(int damage) override;
    void TakeDamage(int damage, platform::Vec2 velocity, platform::Vec2 pos) override;

    // The hit points a fresh copy starts with (the template's), restored for every new life.
    int StartHealth() const { return startHealth_; }

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionStay(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

  private:
    void CheckLayer();
    void PlaySound(const platform::AudioClip* clip);
    void EndOfCorpse();
    platform::Vec3 PlayerPos() const;
    float SqrDistanceToPlayer() const;
    int DeadLayer() const;

    bool bulletIsNear_ = false;
    int startHealth_ = 100;
    bool deathCounted_ = false;  // OnDead ran in this life
};

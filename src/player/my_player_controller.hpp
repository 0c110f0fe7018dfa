#pragma once
#include "game/soldier.hpp"
#include "game/weapon_type.hpp"
#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/vec.hpp"
#include "player/my_character_controller.hpp"
#include "player/player_comment_type.hpp"
#include "player/weapon.hpp"

namespace platform {
class AudioClip;
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace platform
class ChangePlayer;
class CharacterSoundManager;

// The soldier: walking, the ground test, jumping with extra fall gravity and a fall-speed limit,
// crawling, ground/air physics and sorting layers, fall death, fire and rock damage, health, death,
// remarks, and the weapon in hand. One per level; the level controller sets his health to 100 at start.
//
// Controls (MyPlayerUIController) hand over, every frame: SetVelocityX(-1|0|1), SetIsFiring(held),
// SetIsCrawl(held); Jump/Idle go through OnStateChange. Weapon switch: WeaponSystem::SwitchWeapon().
class MyPlayerController : public MyCharacterController, public Soldier {
  public:
    using WeaponType = ::WeaponType;
    using OnDeadHandler = platform::Event<>;

    OnDeadHandler OnDead;       // handlers run in subscription order; the soldier's own Dead() is first
    int playerOnTheGround = 0;  // physics layer on the ground (designer)
    int playerInAir = 0;        // physics layer while falling (designer)
    platform::Ref<platform::GameObject> circleCollider;  // its layer follows the soldier's (designer)
    float velocityYLimit = -20.0f;  // lowest vertical velocity in the air, metres per second (< 0)
    bool fireDamage = true;         // burning rocks may hurt now
    bool inHelicopter = false;      // the helicopter flies off with him; read by zombies
    platform::Ref<platform::SpriteRenderer> spriteRenderer;  // body sprite (sorting layer switched)
    float bonusGrav = 0.0f;    // extra downward acceleration in the air, metres per second squared
    bool noCrawlArea = false;  // inside a no-crawl zone
    platform::Ref<platform::BoxCollider2D> ownCollider;
    float distToGround = 0.1f;    // length of the ground rays, metres
    unsigned groundLayer = 0;     // layer mask of what counts as ground (designer)
    int spriteLayerOnGround = 0;  // sorting layer id on the ground (designer)
    int spriteLayerOnJump = 0;    // sorting layer id high in the air (designer)
    bool dead = false;
    bool commentWasShown = false;          // a remark was shown in the last 2 seconds
    float distanceToAltitudeDeath = 0.0f;  // metres between take-off and landing heights beyond which he dies
    float spriteRenderOffset = 0.0f;       // metres above the last ground height for the jump sorting layer
    platform::Ref<ChangePlayer> changePlayer;
    // His own sounds: the voice (shots, jump, reload, empty click, healing, landing) and the footsteps.
    // Hurt and death sounds go through the level's SoundManager.
    platform::Ref<CharacterSoundManager> charSound;

    Weapon weaponInHand;

    // --- lifecycle ---
    void OnStart() override;
    const platform::Transform& soldierTransform() const override { return transform(); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    // --- body (movement, health, death) ---
    int Health() const override { return health; }
    // Stores, refreshes the HUD, traces player_health, and raises OnDead the first time it is <= 0.
    void SetHealth(int value) override;
    // Ignored when dead; no hit effect.
    void TakeDamage(int damage) override;
    // Never ignored: picks the death animation from velocity.x, blood at pos.
    void TakeDamage(int damage, platform::Vec2 velocity, platform::Vec2 pos) override;
    // Ignored when dead; blood at the muzzle point, oriented by velocity.x.
    void TakeDamage(int damage, platform::Vec2 velocity);
    void InitComponents() override;
    void OnMovement() override;

    // Three rays down from the collider's bottom (centre, left, right), distToGround long, on groundLayer.
    bool IsGrounded() const;
    // The requested horizontal direction; a non-zero value also turns him to face it.
    void SetVelocityX(float value);
    bool IsCrawl() const { return movementSettings.isCrawling; }
    // A crawl request is granted only on the ground, alive and outside a no-crawl zone.
    void SetIsCrawl(bool value);
    // JUMP jumps when grounded; every request except on a dead soldier is stored as currentState.
    void OnStateChange(CharacterStates newState);
    void CheckSpriteRender();
    // Healing without a cap; does not revive.
    void TakeHeath(int health);
    void Dead();
    void GetComment(PlayerCommentType type);
    void CommentEnemyDeath();
    void SetCommentWasShown() { commentWasShown = false; }
    void SetFireDamageTrue() { fireDamage = true; }

    // --- weapon in hand ---
    // Fires one bullet when the cartridge holds one and the bullet pool has a free bullet; otherwise
    // nothing is spent.
    void Attack() override;
    // Also starts the automatic reload when the cartridge is empty.
    bool IsFiring() override;
    // Refused on an empty cartridge (with the empty click) unless reloading; drives the firing layer.
    void SetIsFiring(bool value) override;
    void CheckWeapon();
    // Loads min(cartridge size - loaded, reserve) into the weapon that was in hand when it began, after the
    // length of the reload clip; a weapon switched away meanwhile is loaded in storage.
    platform::Routine Reload();
    void TakeAmmo(int ammo);
    void TakeAmmo(int ammo, WeaponType weapon);
    // Fills the cartridge of the weapon in hand from nothing (level start).
    void FillCartridge();

    // The muzzle point's world position (the soldier's own position without one).
    platform::Vec2 MuzzlePoint() const;

  private:
    void PlayVoice(const platform::AudioClip* clip);
    void PlayEffect(const platform::AudioClip* clip);
    void PlayOneShot(const platform::AudioClip* clip);
    void SetPhysicsLayer(int layer);
    void ChooseDeadType(platform::Vec2 velocity);
    void HurtReaction();
};

#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class RigidBody2D;
class SpriteRenderer;
}  // namespace platform

// Who fired a bullet; only the soldier's bullets deal damage.
enum class Shooter : int { Player = 0, Enemy = 1 };

// A pooled bullet: launched with an impulse, it resolves its hit on the first solid contact, hands the
// entity it struck the damage of the weapon in hand at that moment, shows an impact puff on ground,
// explosives and barricades, and returns to the level's BulletPool. Other code recognises a bullet by
// this component.
class ProjectileController : public platform::Component {
  public:
    platform::Ref<platform::SpriteRenderer> render;
    float timeToEnableRender = 0.0f;  // seconds after activation before the sprite shows
    platform::Ref<platform::RigidBody2D> rigidBody;
    // Set by the shooter before launch: the impulse (newton-seconds) and the direction of the blow.
    platform::Vec2 velocity;
    Shooter currentShooter = Shooter::Player;
    float timeToDestroy = 0.0f;  // seconds of flight before an unspent bullet returns

    // Launches from rest: earlier motion of a reused bullet is cleared, then `velocity` is applied as an
    // impulse.
    void ThrowProjectile();
    // Back to the pool: pushed, sprite hidden, deactivated (which cancels the pending calls).
    void Destroy();
    void DestroyInTime();
    void SetRenderTrue();
    void SetRenderFalse();
    // The impact puff from the level's explodePool2 at the bullet, mirrored when flying left.
    void PlayEffect(bool playSound);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
};

#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/template.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class GameObject;
class RigidBody2D;
}  // namespace platform
class MyEnemyController;

// The shooting enemy's gun, on its animated body: the firing clip calls Shoot as an animation event, so
// the clip's length is the rate of fire. Its bullets are made once, at its first start, as free objects
// of the scene, and reused; a shot with every bullet in flight is skipped and spends nothing.
class EnemyGun : public platform::Component {
  public:
    platform::Ref<MyEnemyController> holder;  // whose cartridge and muzzle (designer)
    platform::Template bulletPrefab;          // an object with an EnemyBullet (designer)
    int bulletCount = 0;                      // bullets made at start (designer)
    std::vector<platform::Ref<platform::GameObject>> bullets;

    void OnStart() override;
    // One bullet from the muzzle the way the enemy faces, at the weapon's speed, when a shot is loaded
    // and he is alive; then Attack() spends it. A muzzle flame and the rifle's sound go with it.
    void Shoot();
};

// A bullet of the shooting enemy: a trigger that flies straight, hurts the soldier it meets with its
// damage (not once he is dead), stops on the ground with a puff, passes through everything else, and
// goes back to its gun after timeToDestroy seconds at the latest. Its object's horizontal scale follows
// the direction of flight.
class EnemyBullet : public platform::Component {
  public:
    int damage = 0;                                  // hit points taken from the soldier (designer)
    float timeToDestroy = 1.0f;                      // seconds of flight (designer)
    platform::Ref<platform::RigidBody2D> rigidBody;  // dynamic, without gravity (designer)
    platform::Vec2 velocity;                         // metres per second, set by Launch

    void Launch(platform::Vec2 metresPerSecond);
    void Destroy();

    void OnDeactivate() override;
    void OnTriggerEnter(platform::Collider& other) override;
};

#pragma once
#include "game/entity_type.hpp"
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class Animator;
class RigidBody2D;
class Transform;
}  // namespace platform

// Base of everything that can be hurt. Damage dealers call one of the two TakeDamage forms without
// knowing what they hit; the receiver alone decides what the damage does.
class Entity : public platform::Component {
  public:
    using OnDeathHandler = platform::Event<>;

    int health = 0;  // hit points; no bounds are enforced here
    EntityType entityType = EntityType::character;
    platform::Ref<platform::Animator> bodyAnimator;
    platform::Transform* ownTransform = nullptr;
    platform::Ref<platform::RigidBody2D> rigidBody;

    virtual int Health() const { return health; }
    virtual void SetHealth(int value) { health = value; }
    // Damage with no point and no hit effect.
    virtual void TakeDamage(int /*damage*/) {}
    // A hit at a point: only the sign of velocity.x matters to receivers (below 0 mirrors the effect);
    // pos is the world point of the hit effect.
    virtual void TakeDamage(int /*damage*/, platform::Vec2 /*velocity*/, platform::Vec2 /*pos*/) {}
};

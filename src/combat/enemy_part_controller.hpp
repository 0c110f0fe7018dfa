#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class GameObject;
class RigidBody2D;
class Transform;
}  // namespace platform

// A pooled group of pieces (zombie body parts, barricade blocks, a burning pile, trap pieces): each
// activation throws its children apart (on the next frame), and `timeToDestroy` seconds later the
// group gathers them at rest at its origin and goes back to its pool.
class EnemyPartController : public platform::Component {
  public:
    enum class PartType : int { enemy = 0, block = 1, fire = 2, trap = 3 };

    PartType effectType = PartType::enemy;  // what the group is (it returns to the pool that made it)

    // Room for a group's pieces as the level is made: a group that wakes for the first time mid-level
    // (a trap's pieces) collects them without taking storage.
    EnemyPartController() {
        items.reserve(8);
        rigids.reserve(8);
        transforms.reserve(8);
    }
    // The children, collected at creation, each with its body (absent for one without) and transform; a
    // piece destroyed since reads as absent and is passed over.
    std::vector<platform::Ref<platform::GameObject>> items;
    std::vector<platform::Ref<platform::RigidBody2D>> rigids;
    std::vector<platform::Transform*> transforms;
    platform::Vec3 dir;          // throw direction of the first piece; its length scales the push
    float speed = 0.0f;          // base impulse factor
    float offset = 0.0f;         // extra x given to the direction after each piece
    float timeToDestroy = 0.0f;  // seconds of life after activation
    float torque = 0.0f;         // spin impulse of each piece

    void OnCreate() override;
    void OnActivate() override;
    void GetComponents();
    void ThrowParts();
    void ResumeParts();
    void DestroyMe();
};

#pragma once
#include <array>

#include "platform/core/vec.hpp"

namespace platform {

class Collider;
class GameObject;
class RigidBody2D;
class Transform;

// One point of a solid contact.
struct ContactPoint2D {
    Vec2 point;               // world position, metres
    Vec2 normal;              // unit vector from the other collider towards the receiving one
    float separation = 0.0f;  // metres; negative while the shapes overlap
};

// What a collision-enter or collision-stay hook receives. Valid for the duration of the hook only: keep
// a Ref to the collider or object to hold on to it.
struct Collision {
    static constexpr int kMaxContacts = 6;  // a capsule touching a capsule may have six points

    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;    // the other collider's transform
    RigidBody2D* rigidbody = nullptr;  // the other collider's body; null for a static collider
    Collider* ownCollider = nullptr;   // the receiving side's collider
    Vec2 relativeVelocity;             // m/s: the other body's velocity minus the receiver's; at the moment
                                       // contact began for an enter, after the step for a stay
    int contactCount = 0;
    std::array<ContactPoint2D, kMaxContacts> contacts{};

    // The first contact's normal (zero with no contact point).
    Vec2 normal() const { return contactCount > 0 ? contacts[0].normal : Vec2{}; }
};

}  // namespace platform

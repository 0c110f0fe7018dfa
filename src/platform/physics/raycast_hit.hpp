#pragma once
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {

class Collider;
class GameObject;

// One hit of a ray cast. Holds handles, so a hit read after its collider was destroyed reads absent.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;  // the collider's object
    Vec2 point;                  // world position of the hit, metres
    Vec2 normal;                 // surface normal at the hit; opposite the ray for a ray that starts inside
    float distance = 0.0f;       // metres from the origin; 0 for a ray that starts inside the collider
    float fraction = 0.0f;       // distance / cast length

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace platform

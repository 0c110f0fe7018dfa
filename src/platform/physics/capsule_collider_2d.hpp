#pragma once
#include "platform/physics/collider.hpp"

namespace platform {

enum class CapsuleDirection2D : int { Vertical = 0, Horizontal = 1 };

// A capsule: a box with a half circle on each end, made of three Box2D shapes. Authored fields: "size"
// [w, h] (metres, before scale; the whole extent, caps included), "direction" (0 vertical, 1 horizontal),
// plus the Collider fields. A capsule shorter than it is wide along its direction is a circle.
class CapsuleCollider2D : public Collider {
  public:
    Vec2 size{0.5f, 1.0f};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    CapsuleCollider2D() {
        // size and direction are watched as one block when they sit side by side (they do on every
        // usual ABI); otherwise every step takes the full compare.
        static_assert(sizeof(Vec2) + sizeof(CapsuleDirection2D) <= kMaxShapeBytes);
        const auto* sizeBytes = reinterpret_cast<const unsigned char*>(&size);
        if (reinterpret_cast<const unsigned char*>(&direction) == sizeBytes + sizeof(Vec2))
            WatchShapeFields(&size, sizeof(Vec2) + sizeof(CapsuleDirection2D));
    }

  protected:
    void MakeParts(Vec2 scale, ShapeParts& out) const override;
    ShapeKey shapeKey() const override { return {size.x, size.y, static_cast<float>(direction)}; }
};

}  // namespace platform

#pragma once
#include "platform/physics/collider.hpp"

namespace platform {

enum class CapsuleDirection2D : int { Vertical = 0, Horizontal = 1 };

// A capsule: a box with a half circle on each end, made of three Box2D shapes. Authored fields: "size"
// [w, h] (metres, before scale; the whole extent, caps included), "direction" (0 vertical, 1 horizontal),
// plus the Collider fields. A capsule shorter than it is wide along its direction is a circle.
class CapsuleCollider2D : public Collider {
  public:
    // Written with the setters at run time.
    Vec2 size{0.5f, 1.0f};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    void setSize(Vec2 value) {
        size = value;
        MarkDirty();
    }
    void setDirection(CapsuleDirection2D value) {
        direction = value;
        MarkDirty();
    }

  protected:
    void MakeParts(Vec2 scale, ShapeParts& out) const override;
    ShapeKey shapeKey() const override { return {size.x, size.y, static_cast<float>(direction)}; }
};

}  // namespace platform

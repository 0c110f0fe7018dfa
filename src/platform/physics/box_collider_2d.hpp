#pragma once
#include "platform/physics/collider.hpp"

namespace platform {

// A box. Authored fields: "size" [w, h] (metres, before scale), plus the Collider fields.
class BoxCollider2D : public Collider {
  public:
    Vec2 size{1.0f, 1.0f};  // write with setSize at run time

    void setSize(Vec2 value) {
        size = value;
        MarkDirty();
    }

  protected:
    void MakeParts(Vec2 scale, ShapeParts& out) const override;
    ShapeKey shapeKey() const override { return {size.x, size.y, 0.0f}; }
};

}  // namespace platform

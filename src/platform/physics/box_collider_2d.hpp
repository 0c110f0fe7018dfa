#pragma once
#include "platform/physics/collider.hpp"

namespace platform {

// A box. Authored fields: "size" [w, h] (metres, before scale), plus the Collider fields.
class BoxCollider2D : public Collider {
  public:
    BoxCollider2D() { WatchShapeFields(&size, sizeof size); }

    Vec2 size{1.0f, 1.0f};

  protected:
    void MakeParts(Vec2 scale, ShapeParts& out) const override;
    ShapeKey shapeKey() const override { return {size.x, size.y, 0.0f}; }
};

}  // namespace platform

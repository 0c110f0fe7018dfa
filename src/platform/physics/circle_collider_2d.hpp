#pragma once
#include "platform/physics/collider.hpp"

namespace platform {

// A circle. Authored fields: "radius" (metres, before scale; the larger of the x and y scales applies),
// plus the Collider fields.
class CircleCollider2D : public Collider {
  public:
    float radius = 0.5f;  // write with setRadius at run time

    void setRadius(float value) {
        radius = value;
        MarkDirty();
    }

  protected:
    void MakeParts(Vec2 scale, ShapeParts& out) const override;
    ShapeKey shapeKey() const override { return {radius, 0.0f, 0.0f}; }
};

}  // namespace platform

#pragma once
#include "platform/physics/collider.hpp"

namespace platform {

// A circle. Authored fields: "radius" (metres, before scale; the larger of the x and y scales applies),
// plus the Collider fields.
class CircleCollider2D : public Collider {
  public:
    CircleCollider2D() { WatchShapeFields(&radius, sizeof radius); }

    float radius = 0.5f;

  protected:
    void MakeParts(Vec2 scale, ShapeParts& out) const override;
    ShapeKey shapeKey() const override { return {radius, 0.0f, 0.0f}; }
};

}  // namespace platform

/*
 * Turns the authored radius into a single circle part for Collider to build.
 */
#include "platform/physics/circle_collider_2d.hpp"

#include <algorithm>

#include "platform/core/describe.hpp"

namespace platform {

EVAC_DESCRIBE(CircleCollider2D) {
    c.base<Collider>();
    c.field("radius", &CircleCollider2D::radius).range(0.0, 10000.0);
}

void CircleCollider2D::MakeParts(Vec2 scale, ShapeParts& out) const {
    ShapePart circle;
    circle.kind = ShapePart::Kind::Circle;
    // Uneven scale still gives a circle: radius 0.5 at scale (2, 3) becomes 1.5.
    circle.radius = radius * std::max(scale.x, scale.y);
    out.Add(circle);
}

}  // namespace platform

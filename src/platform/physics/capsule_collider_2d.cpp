/*
 * Builds a capsule as a box with a circle at each end, or as one circle when no straight part is
 * left.
 */
#include "platform/physics/capsule_collider_2d.hpp"

#include <algorithm>

#include "platform/core/describe.hpp"

namespace platform {

EVAC_DESCRIBE(CapsuleCollider2D) {
    c.base<Collider>();
    c.field("size", &CapsuleCollider2D::size).range(0.0, 10000.0);
    c.field("direction", &CapsuleCollider2D::direction);
}

void CapsuleCollider2D::MakeParts(Vec2 scale, ShapeParts& out) const {
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float width = size.x * scale.x;
    const float height = size.y * scale.y;
    // Along the capsule's direction: the half length of the straight part between the two caps.
    const float radius = (vertical ? width : height) * 0.5f;
    // Upright 0.5 x 1 at scale 1 has radius 0.25 and half 0.5 - 0.25 = 0.25; a capsule wider than
    // long would go negative, so it stops at 0.
    const float half = std::max(0.0f, (vertical ? height : width) * 0.5f - radius);
    const Vec2 axis = vertical ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 0.0f};
    if (half > 0.0f) {
        ShapePart box;
        box.kind = ShapePart::Kind::Box;
        box.halfSize = vertical ? Vec2{radius, half} : Vec2{half, radius};
        out.Add(box);
    }
    ShapePart cap;
    cap.kind = ShapePart::Kind::Circle;
    cap.radius = radius;
    cap.center = axis * half;
    out.Add(cap);
    // At half 0 both caps would share one centre, so the first is enough.
    if (half > 0.0f) {
        cap.center = axis * -half;
        out.Add(cap);
    }
}

}  // namespace platform

/*
 * Turns the authored size into a single box part for Collider to build.
 */
#include "platform/physics/box_collider_2d.hpp"

#include "platform/core/describe.hpp"

namespace platform {

EVAC_DESCRIBE(BoxCollider2D) {
    c.base<Collider>();
    c.field("size", &BoxCollider2D::size).range(0.0, 10000.0);
}

void BoxCollider2D::MakeParts(Vec2 scale, ShapeParts& out) const {
    ShapePart box;
    box.kind = ShapePart::Kind::Box;
    // Halved after scaling: width 2 at scale 3 gives 3.
    box.halfSize = {size.x * scale.x * 0.5f, size.y * scale.y * 0.5f};
    out.Add(box);
}

}  // namespace platform

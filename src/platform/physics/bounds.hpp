#pragma once
#include <algorithm>

#include "platform/core/vec.hpp"

namespace platform {

// An axis-aligned box in world units (metres).
struct Bounds {
    Vec2 center;
    Vec2 extents;  // half the size, never negative

    Vec2 min() const { return center - extents; }
    Vec2 max() const { return center + extents; }
    Vec2 size() const { return extents * 2.0f; }
    // Points on the edge count as inside.
    bool Contains(Vec2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
    static Bounds FromMinMax(Vec2 lo, Vec2 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

}  // namespace platform

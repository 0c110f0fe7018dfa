#pragma once
#include <array>

#include "platform/core/vec.hpp"

namespace platform {

// The Box2D shapes a collider is made of, around its anchor (the object's position moved by the
// collider's offset), in axes that turn with the object. Sizes are in metres, scale already applied.
struct ShapePart {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center;          // metres from the anchor
    Vec2 halfSize;        // boxes: half width and half height
    float radius = 0.0f;  // circles
};

struct ShapeParts {
    static constexpr int kMax = 3;  // a capsule: one box and two circles
    std::array<ShapePart, kMax> part{};
    int count = 0;

    void Add(const ShapePart& p) {
        if (count < kMax) part[static_cast<std::size_t>(count++)] = p;
    }
};

}  // namespace platform

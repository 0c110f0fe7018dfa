#pragma once
#include "platform/core/vec.hpp"

namespace platform {

// What an orthographic camera sees, mapped onto an output of width x height pixels.
// Screen points: pixels from the output's bottom-left corner, y up (as world y); z passes through.
// Output pixels (DrawList, interface rectangles): from the top-left corner, y down.
struct View {
    Vec2 center;                     // world units
    float orthographicSize = 5.0f;   // half the visible height, world units
    int width = 1280, height = 720;  // output pixels

    float pixelsPerUnit() const { return height / (2.0f * orthographicSize); }
    float halfWidth() const { return orthographicSize * width / static_cast<float>(height); }  // world units

    Vec3 WorldToScreen(Vec3 world) const {
        const float s = pixelsPerUnit();
        return {(world.x - center.x) * s + width * 0.5f, (world.y - center.y) * s + height * 0.5f, world.z};
    }
    Vec3 ScreenToWorld(Vec3 screen) const {
        const float s = pixelsPerUnit();
        return {(screen.x - width * 0.5f) / s + center.x, (screen.y - height * 0.5f) / s + center.y,
                screen.z};
    }
    // Output pixel (y down) of a world point.
    Vec2 WorldToOutput(Vec2 world) const {
        const Vec3 p = WorldToScreen(world);
        return {p.x, height - p.y};
    }
    // True when an axis-aligned world box (centre, half extents) overlaps the visible area.
    bool Overlaps(Vec2 boxCenter, Vec2 halfExtents) const {
        return boxCenter.x + halfExtents.x > center.x - halfWidth() &&
               boxCenter.x - halfExtents.x < center.x + halfWidth() &&
               boxCenter.y + halfExtents.y > center.y - orthographicSize &&
               boxCenter.y - halfExtents.y < center.y + orthographicSize;
    }
};

}  // namespace platform

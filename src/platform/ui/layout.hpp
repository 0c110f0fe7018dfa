#pragma once
#include "platform/core/vec.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/ui/canvas.hpp"

namespace platform {

class RectTransform;

// A rectangle in a canvas's reference pixels, y up: (x, y) is the bottom-left corner.
struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// Maps canvas pixels (y up) to output pixels (y down): out.x = ox + x * sx, out.y = oy - y * sy.
struct UiMapping {
    float sx = 1, sy = 1, ox = 0, oy = 0;

    ScreenRect ToScreen(const UiRect& r) const;
    // The same mapping with a scale about `pivot` (canvas pixels) applied first.
    UiMapping Scaled(Vec2 pivot, float kx, float ky) const;
};

// A root canvas placed on an output of outW x outH pixels.
struct CanvasFrame {
    UiRect root;  // the canvas's own rectangle, canvas pixels
    UiMapping map;
    float scale = 1;  // output pixels per canvas pixel
};
CanvasFrame FitCanvas(Vec2 referenceResolution, CanvasFit fit, float outW, float outH);

// The rectangle of an object with `rt` inside its parent's rectangle; without a RectTransform the
// object fills its parent.
UiRect LayOutRect(const RectTransform* rt, const UiRect& parent);

}  // namespace platform

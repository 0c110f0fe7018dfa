/*
 * Works out where interface rectangles land, without keeping any state. FitCanvas gives the root
 * rectangle and its mapping, LayOutRect places a child inside its parent in canvas pixels, and
 * ToScreen turns the result into output pixels.
 */
#include "platform/ui/layout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.hpp"

namespace platform {

// The top edge, r.y + r.h, gives the smaller output y. Min and abs keep the size positive under a
// negative scale.
ScreenRect UiMapping::ToScreen(const UiRect& r) const {
    const float x0 = ox + r.x * sx, x1 = ox + (r.x + r.w) * sx;
    const float y0 = oy - (r.y + r.h) * sy, y1 = oy - r.y * sy;
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

// The offsets shift so that the pivot stays put: with sx 2, ox 0, pivot.x 100 and kx 0.5, sx
// becomes 1 and ox 100, and the pivot still maps to 200.
UiMapping UiMapping::Scaled(Vec2 pivot, float kx, float ky) const {
    return {sx * kx, sy * ky, ox + pivot.x * sx * (1.0f - kx), oy - pivot.y * sy * (1.0f - ky)};
}

CanvasFrame FitCanvas(Vec2 reference, CanvasFit fit, float outW, float outH) {
    CanvasFrame f;
    const bool valid = reference.x > 0 && reference.y > 0;
    const float s = valid ? std::min(outW / reference.x, outH / reference.y) : 1.0f;
    float offX = 0, offY = 0;
    if (fit == CanvasFit::letterbox && valid) {
        f.root = {0, 0, reference.x, reference.y};
        offX = (outW - reference.x * s) * 0.5f;
        offY = (outH - reference.y * s) * 0.5f;
    } else {
        f.root = {0, 0, outW / s, outH / s};
    }
    f.scale = s;
    // oy is the output y of the canvas's bottom edge. Letterboxing 1280x720 on 1600x720 gives s 1,
    // offX 160 and oy 720.
    f.map = {s, s, offX, offY + f.root.h * s};
    return f;
}

UiRect LayOutRect(const RectTransform* rt, const UiRect& p) {
    if (!rt) return p;
    const float ax0 = p.x + rt->anchorMin.x * p.w, ax1 = p.x + rt->anchorMax.x * p.w;
    const float ay0 = p.y + rt->anchorMin.y * p.h, ay1 = p.y + rt->anchorMax.y * p.h;
    // With equal anchors sizeDelta is the size itself; anchors 0 and 1 in a 400-wide parent with
    // sizeDelta.x -20 give 380.
    const float w = (ax1 - ax0) + rt->sizeDelta.x;
    const float h = (ay1 - ay0) + rt->sizeDelta.y;
    // The pivot sits at the anchored position from the anchor box's own pivot point.
    const float px = ax0 + (ax1 - ax0) * rt->pivot.x + rt->anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * rt->pivot.y + rt->anchoredPosition.y;
    return {px - rt->pivot.x * w, py - rt->pivot.y * h, w, h};
}

}  // namespace platform

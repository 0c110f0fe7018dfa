#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/vec.hpp"

namespace platform {

class Sprite;

// Screen rectangle in pixels of the output (window or screenshot), y down from the top-left corner.
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// A sprite in the world, drawn through the main camera.
struct WorldSpriteDraw {
    const Sprite* sprite = nullptr;  // null: a solid rectangle of `color`
    Vec2 center;                     // world units
    Vec2 size;                       // world units
    float rotation = 0.0f;           // degrees
    Color color;
    bool flipX = false, flipY = false;
    // The part of the sprite drawn, as fractions of its width from the left and its height from the top
    // (the cut last tile of a tiled sprite).
    float keepX = 1.0f, keepY = 1.0f;
    int sortingLayer = 0;             // index in data/render.json's sorting layers
    int order = 0;                    // order in layer
    unsigned long long sequence = 0;  // submission order, the last tie-break
};

enum class TextAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };
// Partial images: horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
enum class FillMethod { none, horizontal, vertical, radial };

// Interface pieces, already laid out in output pixels, drawn in submission order over the world.
struct UiDraw {
    enum class Kind { image, text } kind = Kind::image;
    ScreenRect rect;
    Color color;
    const Sprite* sprite = nullptr;  // images; null = solid colour
    float fillAmount = 1.0f;
    FillMethod fill = FillMethod::none;
    // UTF-8, not owned: the interface's Text components and the overlay's callers keep it alive until
    // the frame is drawn, so that laying a text out every frame copies nothing onto the heap.
    std::string_view text;
    int fontSize = 24;  // pixels
    TextAlign align = TextAlign::left;
    VerticalAlign verticalAlign = VerticalAlign::top;
    bool wrap = false;  // texts: break lines at the rectangle's width
    Color outline{0.0f, 0.0f, 0.0f,
                  0.0f};    // texts: drawn one font pixel around the glyphs; transparent: none
    float rotation = 0.0f;  // images: degrees counter-clockwise about the rectangle's centre
};

// What one frame draws; filled by sprite renderers and the interface, consumed by a back end.
struct DrawList {
    Color clear{0.1f, 0.1f, 0.12f, 1.0f};
    std::vector<WorldSpriteDraw> sprites;  // sorted by (sortingLayer, order, sequence) before drawing
    std::vector<UiDraw> ui;
    void Clear() {
        sprites.clear();
        ui.clear();
    }
};

}  // namespace platform

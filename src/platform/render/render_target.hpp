#pragma once
#include <cstdint>

#include "platform/core/vec.hpp"

struct SDL_Renderer;

namespace platform {

// Where a frame is drawn: a window or an off-screen picture. Both draw through an SDL_Renderer, so
// there is one drawing path (Painter) for both; the render system lays the frame out in it (see
// PictureLayout).
class RenderTarget {
  public:
    virtual ~RenderTarget() = default;
    virtual SDL_Renderer* renderer() const = 0;
    // The whole picture in pixels: a window's drawable area, bars included, or the off-screen picture.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The pixel format the renderer shows its pictures in (an SDL_PixelFormatEnum): drawing the world
    // in it spares the software renderer a conversion of every pixel when the world is put on screen.
    virtual std::uint32_t pixelFormat() const = 0;
    // Called before drawing a frame (a window picks up a new size here).
    virtual void BeginFrame() {}
    // Called after the painter drew a frame (a window shows it).
    virtual void EndFrame() {}
    // A position in window coordinates (as in SDL's mouse events) in the picture's pixels, y down.
    virtual Vec2 WindowToPixels(Vec2 windowPoint) const { return windowPoint; }
};

}  // namespace platform

#pragma once
#include "platform/core/vec.hpp"

struct SDL_Renderer;

namespace platform {

// Where a frame is drawn: a window or an off-screen picture. Both draw through an SDL_Renderer, so
// there is one drawing path (Painter) for both.
class RenderTarget {
  public:
    virtual ~RenderTarget() = default;
    virtual SDL_Renderer* renderer() const = 0;
    // Output size in pixels: the 16:9 area of a window inside its letterbox bars, or the picture.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Called before drawing a frame (a window picks up a new size here).
    virtual void BeginFrame() {}
    // Called after the painter drew a frame (a window shows it).
    virtual void EndFrame() {}
    // A position in window coordinates (as in SDL's mouse events) in output pixels, y down.
    virtual Vec2 WindowToOutput(Vec2 windowPoint) const { return windowPoint; }
};

}  // namespace platform

#pragma once
#include <string>

#include "platform/render/render_target.hpp"

struct SDL_Window;
union SDL_Event;

namespace platform {

// A resizable window and the first SDL renderer of kRenderers that starts in it (SDL_RENDER_DRIVER,
// when set, instead). Its picture is the window's whole drawable area, in window pixels (not points),
// so that the interface stays sharp on a high-density display.
class WindowTarget : public RenderTarget {
  public:
    // Tried in this order; an OpenGL one that runs on the processor (no GPU) is passed over.
    static constexpr const char* kRenderers[] = {"opengl", "opengles2", "software"};

    // Needs SDL's video subsystem. ok() tells whether the window opened.
    WindowTarget(const std::string& title, int width, int height);
    ~WindowTarget() override;
    WindowTarget(const WindowTarget&) = delete;
    WindowTarget& operator=(const WindowTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    SDL_Renderer* renderer() const override { return renderer_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    std::uint32_t pixelFormat() const override;
    void BeginFrame() override;
    void EndFrame() override;
    Vec2 WindowToPixels(Vec2 windowPoint) const override;

    // Window events it cares about: size changes and F11 (fullscreen). True when it used the event.
    bool HandleEvent(const SDL_Event& event);
    void ToggleFullscreen();
    // Fullscreen at the display's own size, through the window manager (without one, see covering_).
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // 0 = vertical synchronisation off.
    void SetVSync(int count);
    // True while presenting waits for the display (asked for, and the renderer can).
    bool vsync() const { return vsyncWorks_; }

    // Where the window is: top-left in screen coordinates, size in window points (not fullscreen).
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
    };
    Place place() const;
    // Moves and sizes the window there when the whole of it lies on one display; false otherwise.
    bool RestorePlace(const Place& place);
    // The display's refresh rate in frames per second, 0 when unknown.
    int refreshRate() const;

  private:
    void UpdateSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;   // drawable pixels
    float pixelsPerPoint_ = 1.0f;  // window pixels per window coordinate (high-density displays)
    int vsync_ = -1;
    bool vsyncWorks_ = false;
    bool fullscreen_ = false;
    // Fullscreen without a window manager: the window covers the display, and goes back here after.
    bool covering_ = false;
    Place beforeCover_;
    std::string error_;
};

}  // namespace platform

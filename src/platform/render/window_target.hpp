#pragma once
#include <string>

#include "platform/render/render_target.hpp"

struct SDL_Window;
union SDL_Event;

namespace platform {

// A resizable window drawn by an accelerated SDL renderer where one is available, else the software
// one. The output is the largest 16:9 area of the window's pixels, centred between black bars, drawn
// at one output pixel per window pixel so that texts stay sharp at any size.
class WindowTarget : public RenderTarget {
  public:
    static constexpr int kAspectWidth = 16, kAspectHeight = 9;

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
    void BeginFrame() override;
    void EndFrame() override;
    Vec2 WindowToOutput(Vec2 windowPoint) const override;

    // Window events it cares about: size changes and F11 (fullscreen). True when it used the event.
    bool HandleEvent(const SDL_Event& event);
    void ToggleFullscreen();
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

    // The 16:9 output size that fits a drawable area of w x h pixels.
    static void FitAspect(int w, int h, int& outW, int& outH);

  private:
    void UpdateSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    int offsetX_ = 0, offsetY_ = 0;  // top-left corner of the output in window pixels
    float pixelsPerPoint_ = 1.0f;    // window pixels per window coordinate (high-density displays)
    int vsync_ = -1;
    bool vsyncWorks_ = false;
    bool fullscreen_ = false;
    std::string error_;
};

}  // namespace platform

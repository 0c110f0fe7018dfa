/*
 * Opens a resizable SDL window with a renderer and keeps a centred 16:9 output rectangle inside
 * it. UpdateSize measures the window and derives the output's size, offset and pixel scale; it
 * runs at construction, at each frame's start and after size or fullscreen changes, and
 * WindowToOutput relies on its latest result. Drawing belongs between BeginFrame, which clears the
 * window and sets the viewport, and EndFrame, which presents it. If construction fails, renderer_
 * stays null and error_ holds SDL's text, so check ok() before drawing.
 */
#include "platform/render/window_target.hpp"

#include <algorithm>

#include <SDL.h>

namespace platform {

WindowTarget::WindowTarget(const std::string& title, int width, int height) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    // Pictures are pixel art: scaled by the nearest pixel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    UpdateSize();
}

WindowTarget::~WindowTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

// Cross-multiplying compares w/h with 16/9 without rounding. For 1920 x 1200, 1920 * 9 = 17280 is
// not above 1200 * 16 = 19200, so the full width is kept and the height becomes 1920 * 9 / 16 =
// 1080.
void WindowTarget::FitAspect(int w, int h, int& outW, int& outH) {
    // The minimum of 16 x 9 keeps both output sides above zero even when the window reports no
    // area.
    w = std::max(w, kAspectWidth);
    h = std::max(h, kAspectHeight);
    if (static_cast<long>(w) * kAspectHeight > static_cast<long>(h) * kAspectWidth) {
        outH = h;
        outW = h * kAspectWidth / kAspectHeight;
    } else {
        outW = w;
        outH = w * kAspectHeight / kAspectWidth;
    }
}

void WindowTarget::UpdateSize() {
    int w = 0, h = 0, pointsW = 0, pointsH = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    // With 2560 pixels across 1280 points this is 2. A width of zero points falls back to 1
    // instead of dividing by zero.
    pixelsPerPoint_ = pointsW > 0 ? static_cast<float>(w) / static_cast<float>(pointsW) : 1.0f;
    FitAspect(w, h, width_, height_);
    offsetX_ = (w - width_) / 2;
    offsetY_ = (h - height_) / 2;
}

void WindowTarget::BeginFrame() {
    UpdateSize();
    // Bars first, over the whole window; then all drawing goes into the output area.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect output{offsetX_, offsetY_, width_, height_};
    SDL_RenderSetViewport(renderer_, &output);
}

// Scales to pixels first, because the offsets are in pixels. A point over a black bar comes out
// negative or beyond the output size.
Vec2 WindowTarget::WindowToOutput(Vec2 p) const {
    return {p.x * pixelsPerPoint_ - static_cast<float>(offsetX_),
            p.y * pixelsPerPoint_ - static_cast<float>(offsetY_)};
}

void WindowTarget::EndFrame() {
    SDL_RenderPresent(renderer_);
}

bool WindowTarget::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_RESIZED)) {
        UpdateSize();
        return true;
    }
    // Key repeats are ignored, or holding F11 would keep switching back and forth.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        ToggleFullscreen();
        return true;
    }
    return false;
}

void WindowTarget::ToggleFullscreen() {
    SetFullscreen(!fullscreen_);
}

void WindowTarget::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    fullscreen_ = on;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    UpdateSize();
}

WindowTarget::Place WindowTarget::place() const {
    Place p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    return p;
}

bool WindowTarget::RestorePlace(const Place& p) {
    if (p.width <= 0 || p.height <= 0) return false;
    const SDL_Rect wanted{p.x, p.y, p.width, p.height};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(i, &display) != 0) continue;
        SDL_Rect common;
        // The common part has the full wanted size only when the display contains the whole
        // rectangle, so a window straddling two displays is refused.
        if (SDL_IntersectRect(&wanted, &display, &common) && common.w == wanted.w && common.h == wanted.h) {
            SDL_SetWindowSize(window_, p.width, p.height);
            SDL_SetWindowPosition(window_, p.x, p.y);
            UpdateSize();
            return true;
        }
    }
    return false;
}

int WindowTarget::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void WindowTarget::SetVSync(int count) {
    // Any positive count becomes 1. Since vsync_ starts at -1, the first call reaches the renderer
    // even when it asks for 0.
    const int on = count > 0 ? 1 : 0;
    if (on == vsync_) return;
    vsync_ = on;
    // Some renderers cannot wait for the display; then the caller paces the frames itself.
    vsyncWorks_ = SDL_RenderSetVSync(renderer_, on) == 0 && on == 1;
}

}  // namespace platform

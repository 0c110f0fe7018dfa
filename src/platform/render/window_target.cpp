#include "platform/render/window_target.hpp"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "platform/core/log.hpp"
#include "platform/render/window_manager.hpp"

namespace platform {

namespace {
int RenderDriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// True when an OpenGL renderer runs on the processor (Mesa's llvmpipe or softpipe and the like): SDL's
// own software renderer then draws the same frames several times faster (bench/README.md).
bool RasterisedInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
    // The renderer's context is the current one right after it is made.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(name, software)) return true;
    return false;
}
}  // namespace

WindowTarget::WindowTarget(const std::string& title, int width, int height) {
    // SDL's software renderer draws into the window's own frame buffer, shown through the X server;
    // without this SDL copies that picture into an OpenGL texture and draws it a second time.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL batches drawing calls only for a renderer it picked itself; this one is picked here.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER); chosen && *chosen) {
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    } else {
        for (const char* name : kRenderers) {
            const int index = RenderDriverIndex(name);
            if (index >= 0) renderer_ = SDL_CreateRenderer(window_, index, 0);
            if (renderer_ && std::strcmp(name, "software") != 0 && RasterisedInSoftware(renderer_)) {
                SDL_DestroyRenderer(renderer_);
                renderer_ = nullptr;
            }
            if (renderer_) break;
        }
    }
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info(std::string("renderer: ") + info.name);
    UpdateSize();
}

WindowTarget::~WindowTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::uint32_t WindowTarget::pixelFormat() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        const Uint32 format = SDL_GetWindowPixelFormat(window_);
        if (format != SDL_PIXELFORMAT_UNKNOWN) return format;
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

void WindowTarget::UpdateSize() {
    int pointsW = 0, pointsH = 0;
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    pixelsPerPoint_ = pointsW > 0 ? static_cast<float>(width_) / static_cast<float>(pointsW) : 1.0f;
}

void WindowTarget::BeginFrame() {
    UpdateSize();
}

Vec2 WindowTarget::WindowToPixels(Vec2 p) const {
    return {p.x * pixelsPerPoint_, p.y * pixelsPerPoint_};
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
    if (on && !WindowManagerRunning(window_)) {
        // Nobody to make it fullscreen: a window without borders over the whole display does it, which
        // with no window manager the display server grants at once.
        SDL_Rect display;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0) {
            beforeCover_ = place();
            covering_ = true;
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
            UpdateSize();
            return;
        }
    }
    if (!on && covering_) {
        covering_ = false;
        SDL_SetWindowSize(window_, beforeCover_.width, beforeCover_.height);
        SDL_SetWindowPosition(window_, beforeCover_.x, beforeCover_.y);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        UpdateSize();
        return;
    }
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

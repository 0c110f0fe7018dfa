#pragma once
#include <string>

#include "platform/render/render_target.hpp"

struct SDL_Surface;

namespace platform {

// A picture in memory drawn by SDL's software renderer; needs no display and no video subsystem.
class OffscreenTarget : public RenderTarget {
  public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget() override;
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when SDL could not make the surface or renderer (see error()).
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    SDL_Renderer* renderer() const override { return renderer_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    std::uint32_t pixelFormat() const override;
    SDL_Surface* surface() const { return surface_; }

    // Writes the picture as PNG; false with error() set on failure.
    bool SavePng(const std::string& file);

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace platform

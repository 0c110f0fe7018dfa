#include "platform/render/offscreen_target.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) error_ = SDL_GetError();
}

std::uint32_t OffscreenTarget::pixelFormat() const {
    return SDL_PIXELFORMAT_RGBA32;
}

OffscreenTarget::~OffscreenTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenTarget::SavePng(const std::string& file) {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        error_ = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform

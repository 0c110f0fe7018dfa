#include "platform/render/texture_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/log.hpp"
#include "platform/render/sprite.hpp"

namespace platform {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32)) {
        SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
        white_ = SDL_CreateTextureFromSurface(renderer_, pixel);
        SDL_FreeSurface(pixel);
    }
    if (white_) SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
}

TextureCache::~TextureCache() {
    for (auto& [file, texture] : byFile_)
        if (texture) SDL_DestroyTexture(texture);
    if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* TextureCache::Get(const Sprite& sprite) {
    if (auto it = bySprite_.find(&sprite); it != bySprite_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (auto it = byFile_.find(sprite.path); it != byFile_.end()) {
        texture = it->second;
    } else {
        if (SDL_Surface* surface = IMG_Load(sprite.path.c_str())) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        } else {
            Log::Error("cannot load the picture " + sprite.path + ": " + SDL_GetError());
        }
        byFile_.emplace(sprite.path, texture);
    }
    bySprite_.emplace(&sprite, texture);
    return texture;
}

}  // namespace platform

/*
 * Loads pictures and works out where a sprite lies in a texture. Place asks Load for the file,
 * which is decoded once and copied by Pack into a shared atlas, or given a texture of its own when
 * that fails. Place then derives the texture coordinates, opacity and transparent margins. The
 * decoded pixels stay in memory for sprites placed later from the same sheet. Placements are kept
 * by the sprite's address, so a Sprite must neither move nor change while the cache is in use.
 */
#include "platform/render/texture_cache.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/log.hpp"
#include "platform/render/sprite.hpp"

namespace platform {

namespace {
constexpr int kBorder = 1;  // pixels around each picture in the atlas

// True when the rectangle lies inside the picture and has no pixel below full alpha.
bool Opaque(SDL_Surface& s, const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > s.w || r.y + r.h > s.h) return false;
    if (SDL_LockSurface(&s) != 0) return false;
    bool opaque = true;
    for (int y = r.y; opaque && y < r.y + r.h; ++y) {
        // The pitch counts bytes, so the row is found on a byte pointer before the cast. Alpha is
        // the top byte of an ARGB8888 pixel; Load converts pictures to that format.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        for (int x = r.x; x < r.x + r.w; ++x)
            if ((row[x] >> 24) != 0xffu) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(&s);
    return opaque;
}

// Finds the margins of the rectangle where every pixel has zero alpha (see Placed).
void Trim(SDL_Surface& s, const SDL_Rect& r, TextureCache::Placed& p) {
    // A rectangle outside the picture, or a failed lock, leaves the margins in p as they were.
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > s.w || r.y + r.h > s.h) return;
    if (SDL_LockSurface(&s) != 0) return;
    // The bounds start inside out, so the first visible pixel sets all four; right stays -1 if
    // there is none.
    int left = r.w, right = -1, top = r.h, bottom = -1;  // the visible pixels' bounds, inclusive
    for (int y = 0; y < r.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + (r.y + y) * s.pitch) + r.x;
        for (int x = 0; x < r.w; ++x)
            if ((row[x] >> 24) != 0u) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    SDL_UnlockSurface(&s);
    const float w = static_cast<float>(r.w), h = static_cast<float>(r.h);
    // With nothing visible, the left margin alone covers the whole width.
    if (right < 0) {
        p.trimLeft = 1.0f;
        return;
    }
    // Margins are fractions of the rectangle: with columns 4 to 11 visible out of 16, the left one
    // is 4/16 and the right one (16 - 1 - 11)/16, both 0.25.
    p.trimLeft = static_cast<float>(left) / w;
    p.trimRight = static_cast<float>(r.w - 1 - right) / w;
    p.trimTop = static_cast<float>(top) / h;
    p.trimBottom = static_cast<float>(r.h - 1 - bottom) / h;
}

// The picture with a border repeating its outermost pixels.
SDL_Surface* WithBorder(SDL_Surface& argb) {
    // Filtering at a picture's edge can sample just beyond it, and the border makes that the
    // picture's own edge colour rather than its neighbour's in the atlas. A 16x8 picture becomes
    // 18x10, with the original at (1, 1).
    const int w = argb.w, h = argb.h;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, w + 2 * kBorder, h + 2 * kBorder, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Without blending the blits copy alpha unchanged instead of mixing the colours into the empty
    // surface. The setting stays on the caller's surface.
    SDL_SetSurfaceBlendMode(&argb, SDL_BLENDMODE_NONE);
    auto copy = [&](SDL_Rect from, int toX, int toY) {
        SDL_Rect to{toX, toY, from.w, from.h};
        SDL_BlitSurface(&argb, &from, out, &to);
    };
    copy({0, 0, w, h}, kBorder, kBorder);
    copy({0, 0, w, 1}, kBorder, 0);
    copy({0, h - 1, w, 1}, kBorder, h + kBorder);
    copy({0, 0, 1, h}, 0, kBorder);
    copy({w - 1, 0, 1, h}, w + kBorder, kBorder);
    copy({0, 0, 1, 1}, 0, 0);
    copy({w - 1, 0, 1, 1}, w + kBorder, 0);
    copy({0, h - 1, 1, 1}, 0, h + kBorder);
    copy({w - 1, h - 1, 1, 1}, w + kBorder, h + kBorder);
    return out;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32)) {
        SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
        white_ = SDL_CreateTextureFromSurface(renderer_, pixel);
        SDL_FreeSurface(pixel);
    }
    if (white_) SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
}

TextureCache::~TextureCache() {
    for (auto& [path, file] : files_) {
        // Packed files point at the shared atlas, which is destroyed once, after the loop.
        if (file.ownTexture && file.texture) SDL_DestroyTexture(file.texture);
        if (file.pixels) SDL_FreeSurface(file.pixels);
    }
    if (atlas_) SDL_DestroyTexture(atlas_);
    if (white_) SDL_DestroyTexture(white_);
}

bool TextureCache::Pack(SDL_Surface& argb, int& x, int& y) {
    // The atlas is created at the first picture. A failure is remembered, and later pictures go
    // straight to textures of their own.
    if (!atlas_ && !atlasFailed_) {
        atlas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasSize,
                                   kAtlasSize);
        atlasFailed_ = !atlas_;
        if (atlas_) SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
    }
    if (!atlas_) return false;
    const int w = argb.w + 2 * kBorder, h = argb.h + 2 * kBorder;
    // A picture wider than the atlas fits on no shelf, so it is turned away before a shelf is
    // closed for it.
    if (w > kAtlasSize) return false;
    // Pictures stand side by side on shelves as high as their tallest one. Bordered sizes 32x32
    // and 16x16 on the first shelf put the second at x 32, and the next shelf starts at y 32. A
    // closed shelf is not filled again.
    if (shelfX_ + w > kAtlasSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kAtlasSize) return false;
    SDL_Surface* bordered = WithBorder(argb);
    if (!bordered) return false;
    const SDL_Rect place{shelfX_, shelfY_, w, h};
    const bool ok = SDL_UpdateTexture(atlas_, &place, bordered->pixels, bordered->pitch) == 0;
    SDL_FreeSurface(bordered);
    if (!ok) return false;
    // The caller gets the position of the picture itself, inside its border.
    x = shelfX_ + kBorder;
    y = shelfY_ + kBorder;
    // The shelf advances only after a successful upload, so a failed one leaves its place free.
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const TextureCache::File& TextureCache::Load(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) return it->second;
    File file;
    if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        file.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
    }
    if (file.pixels && Pack(*file.pixels, file.x, file.y)) {
        file.texture = atlas_;
    } else if (file.pixels) {
        file.texture = SDL_CreateTextureFromSurface(renderer_, file.pixels);
        file.ownTexture = true;
        // A texture made from a surface takes over its blend mode, which WithBorder may have
        // switched off.
        if (file.texture) SDL_SetTextureBlendMode(file.texture, SDL_BLENDMODE_BLEND);
    }
    if (!file.texture) Log::Error("cannot load the picture " + path + ": " + SDL_GetError());
    // A file that failed to load is kept too, so it is neither read nor logged again.
    return files_.emplace(path, file).first->second;
}

const TextureCache::Placed& TextureCache::Place(const Sprite& sprite) {
    if (auto it = placed_.find(&sprite); it != placed_.end()) return it->second;
    const File& file = Load(sprite.path);
    Placed p;
    p.texture = file.texture;
    // The sprite's rectangle is relative to its file, so the file's place in the texture is added.
    p.source = {file.x + sprite.x, file.y + sprite.y, sprite.width, sprite.height};
    int w = 1, h = 1;
    if (p.texture && SDL_QueryTexture(p.texture, nullptr, nullptr, &w, &h) == 0 && w > 0 && h > 0) {
        // Coordinates are fractions of the whole texture: in one 64 pixels wide, a source from x
        // 16 with width 32 runs from 0.25 to 0.75.
        p.u0 = static_cast<float>(p.source.x) / static_cast<float>(w);
        p.v0 = static_cast<float>(p.source.y) / static_cast<float>(h);
        p.u1 = static_cast<float>(p.source.x + p.source.w) / static_cast<float>(w);
        p.v1 = static_cast<float>(p.source.y + p.source.h) / static_cast<float>(h);
    }
    if (file.pixels) {
        // The decoded picture is not shifted by the atlas, so the sprite's own coordinates apply
        // here, not p.source. An opaque sprite has no margins to look for.
        p.opaque = Opaque(*file.pixels, {sprite.x, sprite.y, sprite.width, sprite.height});
        if (!p.opaque) Trim(*file.pixels, {sprite.x, sprite.y, sprite.width, sprite.height}, p);
    }
    const auto texel = [](int at, int size) { return static_cast<float>(at) / static_cast<float>(size); };
    // Rounding turns a margin back into whole pixels, where a plain cast could lose one to float
    // error. For a source at x 32, 16 wide, with both margins 0.25, the visible part runs from
    // pixel 36 to 44, before division by the texture's width.
    p.visibleU0 = texel(p.source.x + static_cast<int>(std::lround(p.trimLeft * sprite.width)), w);
    p.visibleU1 =
        texel(p.source.x + p.source.w - static_cast<int>(std::lround(p.trimRight * sprite.width)), w);
    p.visibleV0 = texel(p.source.y + static_cast<int>(std::lround(p.trimTop * sprite.height)), h);
    p.visibleV1 =
        texel(p.source.y + p.source.h - static_cast<int>(std::lround(p.trimBottom * sprite.height)), h);
    return placed_.emplace(&sprite, p).first->second;
}

}  // namespace platform

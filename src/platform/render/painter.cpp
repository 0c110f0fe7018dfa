#include "platform/render/painter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>

#include "platform/render/sprite.hpp"

namespace platform {

namespace {
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void Tint(SDL_Texture* texture, const Color& c) {
    SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(texture, Channel(c.a));
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::uint32_t pixelFormat, std::string fontFile)
    : renderer_(renderer),
      pixelFormat_(pixelFormat),
      textures_(renderer),
      texts_(renderer, std::move(fontFile)) {
    vertices_.reserve(40);
    constexpr std::size_t kBatch = 2048;  // sprites
    quads_.reserve(kBatch * 4);
    quadIndices_.reserve(kBatch * 6);
}

Painter::~Painter() {
    for (Canvas* c : {&art_, &enlarged_})
        if (c->texture) SDL_DestroyTexture(c->texture);
}

void Painter::Draw(const DrawList& list, const View& view, const PictureLayout& layout) {
    // Bars over the whole picture; then everything goes into the output area.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect output{layout.x, layout.y, layout.width, layout.height};
    SDL_RenderSetViewport(renderer_, &output);
    if (!layout.pixelArt() || !DrawPixelArt(list, view, layout)) DrawWorld(list, view);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const UiDraw& d : list.ui) {
        if (d.kind == UiDraw::Kind::image) {
            DrawImage(d);
        } else {
            DrawText(d);
        }
    }
    texts_.EndFrame();
}

void Painter::DrawWorld(const DrawList& list, const View& view) {
    // The clear colour is opaque: filled, not blended.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(list.clear.r), Channel(list.clear.g), Channel(list.clear.b),
                           255);
    SDL_RenderFillRect(renderer_, nullptr);  // the viewport only: the bars stay black
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    DrawSprites(list.sprites, view);
}

SDL_Texture* Painter::CanvasOf(Canvas& canvas, int width, int height, bool smooth) {
    if (canvas.texture && canvas.width == width && canvas.height == height) return canvas.texture;
    if (canvas.texture) SDL_DestroyTexture(canvas.texture);
    canvas = {SDL_CreateTexture(renderer_, pixelFormat_, SDL_TEXTUREACCESS_TARGET, width, height), width,
              height};
    if (canvas.texture) {
        // Copied over what is under it: every pixel of the world's picture is opaque.
        SDL_SetTextureBlendMode(canvas.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(canvas.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return canvas.texture;
}

bool Painter::DrawPixelArt(const DrawList& list, const View& view, const PictureLayout& layout) {
    SDL_Texture* art = CanvasOf(art_, layout.artWidth, layout.artHeight, false);
    if (!art || SDL_SetRenderTarget(renderer_, art) != 0) return false;
    // The art picture's centre lies on a corner of its pixels, so that art drawn on the world's pixel
    // grid meets the picture's; the rest of the camera's position moves the whole picture by screen
    // pixels, so that the view scrolls smoothly while every art pixel keeps its size.
    const float ppu = layout.artPixelsPerUnit;
    View own = view;
    own.center = {std::round(view.center.x * ppu) / ppu, std::round(view.center.y * ppu) / ppu};
    own.width = layout.artWidth;
    own.height = layout.artHeight;
    own.orthographicSize = static_cast<float>(layout.artHeight) / (2.0f * ppu);
    DrawWorld(list, own);
    SDL_SetRenderTarget(renderer_, nullptr);
    const SDL_Rect output{layout.x, layout.y, layout.width, layout.height};
    SDL_RenderSetViewport(renderer_, &output);

    const float restX = (view.center.x - own.center.x) * ppu;  // art pixels, within half a pixel
    const float restY = (view.center.y - own.center.y) * ppu;
    const float w = static_cast<float>(layout.artWidth) * layout.scale;
    const float h = static_cast<float>(layout.artHeight) * layout.scale;
    const float x = (static_cast<float>(layout.width) - w) * 0.5f - restX * layout.scale;
    const float y = (static_cast<float>(layout.height) - h) * 0.5f + restY * layout.scale;
    if (layout.scale == static_cast<float>(layout.wholeScale)) {
        const SDL_Rect to{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                          layout.artWidth * layout.wholeScale, layout.artHeight * layout.wholeScale};
        SDL_RenderCopy(renderer_, art, nullptr, &to);
        return true;
    }
    // Sharp: every art pixel first becomes a square of whole screen pixels, then the picture is
    // smoothed to the size, so only the seams between art pixels are blended.
    SDL_Texture* enlarged =
        CanvasOf(enlarged_, layout.artWidth * layout.wholeScale, layout.artHeight * layout.wholeScale, true);
    if (enlarged && SDL_SetRenderTarget(renderer_, enlarged) == 0) {
        SDL_RenderCopy(renderer_, art, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetViewport(renderer_, &output);
    } else {
        enlarged = art;  // nothing better: smoothed straight from the art
        SDL_SetTextureScaleMode(art, SDL_ScaleModeLinear);
    }
    const SDL_FRect to{x, y, w, h};
    SDL_RenderCopyF(renderer_, enlarged, nullptr, &to);
    if (enlarged == art) SDL_SetTextureScaleMode(art, SDL_ScaleModeNearest);
    return true;
}

void Painter::DrawSprites(const std::vector<WorldSpriteDraw>& sprites, const View& view) {
    const float s = view.pixelsPerUnit();
    SDL_Texture* batch = nullptr;
    bool batchOpaque = false;
    const TextureCache::Placed solid{textures_.white(), 0.0f, 0.0f, 1.0f, 1.0f, true};
    for (const WorldSpriteDraw& d : sprites) {
        const TextureCache::Placed& placed = d.sprite ? textures_.Place(*d.sprite) : solid;
        if (!placed.texture) continue;
        const bool opaque = placed.opaque && Channel(d.color.a) == 255;
        if (placed.texture != batch || opaque != batchOpaque) {
            FlushSprites(batch, batchOpaque);
            batch = placed.texture;
            batchOpaque = opaque;
        }
        const Vec2 c = view.WorldToOutput(d.center);
        const float hx = d.size.x * s * 0.5f;
        const float hy = d.size.y * s * 0.5f;
        // World angles turn counter-clockwise with y up; the output's y points down.
        const float radians = -d.rotation * static_cast<float>(M_PI) / 180.0f;
        const float cs = d.rotation == 0.0f ? 1.0f : std::cos(radians);
        const float sn = d.rotation == 0.0f ? 0.0f : std::sin(radians);
        // A cut tile keeps the left and top part of its picture (keepX, keepY); of that, only the part
        // inside the picture's transparent margins is drawn. Positions along the picture are fractions
        // a (from its left) and b (from its top) of its width and height.
        const float a0 = placed.trimLeft, a1 = std::min(1.0f - placed.trimRight, d.keepX);
        const float b0 = placed.trimTop, b1 = std::min(1.0f - placed.trimBottom, d.keepY);
        if (!(a1 > a0 && b1 > b0)) continue;  // nothing visible
        const float du = placed.u1 - placed.u0, dv = placed.v1 - placed.v0;
        auto along = [](float f, float keep, float half, bool flip) {
            const float at = -half + f / keep * (2.0f * half);
            return flip ? -at : at;
        };
        float xa = along(a0, d.keepX, hx, d.flipX), xb = along(a1, d.keepX, hx, d.flipX);
        // Edges at the picture's own pixels take their coordinates from them; a cut takes the cut's.
        float ua = a0 > 0.0f ? placed.visibleU0 : placed.u0;
        float ub = a1 < d.keepX ? placed.visibleU1 : placed.u0 + du * a1;
        if (xa > xb) {
            std::swap(xa, xb);
            std::swap(ua, ub);
        }
        float ya = along(b0, d.keepY, hy, d.flipY), yb = along(b1, d.keepY, hy, d.flipY);
        float va = b0 > 0.0f ? placed.visibleV0 : placed.v0;
        float vb = b1 < d.keepY ? placed.visibleV1 : placed.v0 + dv * b1;
        if (ya > yb) {
            std::swap(ya, yb);
            std::swap(va, vb);
        }
        const SDL_Color color{Channel(d.color.r), Channel(d.color.g), Channel(d.color.b), Channel(d.color.a)};
        // Unturned quads start and end on whole output pixels, so the tiles of a run meet without a seam
        // at any zoom (at a fractional scale their float edges could each miss a column).
        const bool snap = d.rotation == 0.0f;
        auto corner = [&](float x, float y, float u, float v) {
            const float px = c.x + x * cs - y * sn, py = c.y + x * sn + y * cs;
            return SDL_Vertex{{snap ? std::round(px) : px, snap ? std::round(py) : py}, color, {u, v}};
        };
        const int first = static_cast<int>(quads_.size());
        quads_.push_back(corner(xa, ya, ua, va));
        quads_.push_back(corner(xb, ya, ub, va));
        quads_.push_back(corner(xb, yb, ub, vb));
        quads_.push_back(corner(xa, yb, ua, vb));
        for (const int k : {0, 1, 2, 0, 2, 3})
            quadIndices_.push_back(first + k);
    }
    FlushSprites(batch, batchOpaque);
}

void Painter::FlushSprites(SDL_Texture* texture, bool opaque) {
    if (texture && !quads_.empty()) {
        // Interface images tint the shared textures; sprites carry their tint in the vertices.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, texture, quads_.data(), static_cast<int>(quads_.size()),
                           quadIndices_.data(), static_cast<int>(quadIndices_.size()));
        if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    quads_.clear();
    quadIndices_.clear();
}

void Painter::DrawImage(const UiDraw& d) {
    SDL_Texture* texture = d.sprite ? textures_.Get(*d.sprite) : textures_.white();
    if (!texture) return;
    const float amount = d.fill == FillMethod::none ? 1.0f : std::clamp(d.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f || d.rect.w <= 0.0f || d.rect.h <= 0.0f) return;
    SDL_Rect src = d.sprite ? textures_.Place(*d.sprite).source : SDL_Rect{0, 0, 1, 1};
    SDL_FRect dst{d.rect.x, d.rect.y, d.rect.w, d.rect.h};
    Tint(texture, d.color);
    if (d.fill == FillMethod::radial && amount < 1.0f) {
        int tw = 1, th = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        DrawRadial(d, texture, static_cast<float>(src.x) / tw, static_cast<float>(src.y) / th,
                   static_cast<float>(src.x + src.w) / tw, static_cast<float>(src.y + src.h) / th);
        return;
    }
    if (d.fill == FillMethod::horizontal) {
        dst.w *= amount;
        if (d.sprite) src.w = std::max(1, static_cast<int>(std::lround(src.w * amount)));
    } else if (d.fill == FillMethod::vertical) {
        const float cut = dst.h * (1.0f - amount);
        dst.y += cut;
        dst.h -= cut;
        if (d.sprite) {
            const int keep = std::max(1, static_cast<int>(std::lround(src.h * amount)));
            src.y += src.h - keep;
            src.h = keep;
        }
    }
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -d.rotation, nullptr, SDL_FLIP_NONE);
}

void Painter::DrawRadial(const UiDraw& d, SDL_Texture* texture, float u0, float v0, float u1, float v1) {
    // A fan from the centre, clockwise from the top, over `fillAmount` of a full turn; each point of the
    // rectangle's edge maps to the matching point of the picture.
    constexpr int kSegments = 32;
    const float amount = std::clamp(d.fillAmount, 0.0f, 1.0f);
    const SDL_Color color{Channel(d.color.r), Channel(d.color.g), Channel(d.color.b), Channel(d.color.a)};
    auto vertex = [&](float fx, float fy) {  // fx, fy in 0..1 across the rectangle, y down
        return SDL_Vertex{{d.rect.x + fx * d.rect.w, d.rect.y + fy * d.rect.h},
                          color,
                          {u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy}};
    };
    auto edge = [&](float angle) {  // angle in radians clockwise from the top
        float dx = std::sin(angle), dy = -std::cos(angle);
        const float m = std::max(std::fabs(dx), std::fabs(dy));
        return vertex(0.5f + dx / m * 0.5f, 0.5f + dy / m * 0.5f);
    };
    vertices_.clear();
    const int steps = std::max(1, static_cast<int>(std::ceil(kSegments * amount)));
    const float total = amount * 2.0f * static_cast<float>(M_PI);
    for (int i = 0; i < steps; ++i) {
        vertices_.push_back(vertex(0.5f, 0.5f));
        vertices_.push_back(edge(total * i / steps));
        vertices_.push_back(edge(total * (i + 1) / steps));
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void Painter::DrawText(const UiDraw& d) {
    if (d.text.empty() || d.color.a <= 0.0f) return;
    const int align = d.align == TextAlign::center ? 1 : d.align == TextAlign::right ? 2 : 0;
    const int wrap = d.wrap ? static_cast<int>(d.rect.w) : 0;
    const TextCache::Rendered& r = texts_.Get(d.text, d.fontSize, wrap, align);
    if (!r.texture) return;
    float x = d.rect.x, y = d.rect.y;
    if (d.align == TextAlign::center) x += (d.rect.w - r.width) * 0.5f;
    if (d.align == TextAlign::right) x += d.rect.w - r.width;
    if (d.verticalAlign == VerticalAlign::middle) y += (d.rect.h - r.height) * 0.5f;
    if (d.verticalAlign == VerticalAlign::bottom) y += d.rect.h - r.height;
    const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(r.width),
                        static_cast<float>(r.height)};
    if (d.outline.a > 0.0f) {
        // The glyphs again in the outline's colour, one font pixel off on every side and corner: a
        // ring that keeps the text apart from whatever lies behind it.
        Tint(r.texture, d.outline);
        const float p = static_cast<float>(texts_.FontPixel(d.fontSize));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const SDL_FRect ring{dst.x + static_cast<float>(dx) * p, dst.y + static_cast<float>(dy) * p,
                                     dst.w, dst.h};
                SDL_RenderCopyF(renderer_, r.texture, nullptr, &ring);
            }
    }
    Tint(r.texture, d.color);
    SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
}

}  // namespace platform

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

Painter::Painter(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), textures_(renderer), texts_(renderer, std::move(fontFile)) {
    vertices_.reserve(40);
    constexpr std::size_t kBatch = 2048;  // sprites
    quads_.reserve(kBatch * 4);
    quadIndices_.reserve(kBatch * 6);
}

void Painter::Draw(const DrawList& list, const View& view) {
    // The clear colour is opaque: filled, not blended.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(list.clear.r), Channel(list.clear.g), Channel(list.clear.b),
                           255);
    SDL_RenderFillRect(renderer_, nullptr);  // the viewport only: a window's bars stay black
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    DrawSprites(list.sprites, view);
    for (const UiDraw& d : list.ui) {
        if (d.kind == UiDraw::Kind::image) {
            DrawImage(d);
        } else {
            DrawText(d);
        }
    }
    texts_.EndFrame();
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

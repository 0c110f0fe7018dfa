#include "platform/render/painter.hpp"

#include <algorithm>
#include <cmath>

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

SDL_Rect SourceRect(const Sprite& s) {
    return {s.x, s.y, s.width, s.height};
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), textures_(renderer), texts_(renderer, std::move(fontFile)) {
    vertices_.reserve(40);
}

void Painter::Draw(const DrawList& list, const View& view) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(list.clear.r), Channel(list.clear.g), Channel(list.clear.b),
                           255);
    SDL_RenderFillRect(renderer_, nullptr);  // the viewport only: a window's bars stay black
    for (const WorldSpriteDraw& d : list.sprites)
        DrawSprite(d, view);
    for (const UiDraw& d : list.ui) {
        if (d.kind == UiDraw::Kind::image) {
            DrawImage(d);
        } else {
            DrawText(d);
        }
    }
    texts_.EndFrame();
}

void Painter::DrawSprite(const WorldSpriteDraw& d, const View& view) {
    SDL_Texture* texture = d.sprite ? textures_.Get(*d.sprite) : textures_.white();
    if (!texture) return;
    const float s = view.pixelsPerUnit();
    const Vec2 c = view.WorldToOutput(d.center);
    const SDL_FRect dst{c.x - d.size.x * s * 0.5f, c.y - d.size.y * s * 0.5f, d.size.x * s, d.size.y * s};
    SDL_Rect src = d.sprite ? SourceRect(*d.sprite) : SDL_Rect{0, 0, 1, 1};
    if (d.keepX < 1.0f) src.w = std::max(1, static_cast<int>(std::lround(src.w * d.keepX)));
    if (d.keepY < 1.0f) src.h = std::max(1, static_cast<int>(std::lround(src.h * d.keepY)));
    const int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    Tint(texture, d.color);
    // World angles turn counter-clockwise with y up; the output's y points down.
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -d.rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void Painter::DrawImage(const UiDraw& d) {
    SDL_Texture* texture = d.sprite ? textures_.Get(*d.sprite) : textures_.white();
    if (!texture) return;
    const float amount = d.fill == FillMethod::none ? 1.0f : std::clamp(d.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f || d.rect.w <= 0.0f || d.rect.h <= 0.0f) return;
    SDL_Rect src = d.sprite ? SourceRect(*d.sprite) : SDL_Rect{0, 0, 1, 1};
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
    Tint(r.texture, d.color);
    SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
}

}  // namespace platform

#pragma once
#include <string>
#include <vector>

#include <SDL_render.h>

#include "platform/render/draw_list.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/render/texture_cache.hpp"
#include "platform/render/view.hpp"

namespace platform {

// Draws a DrawList on an SDL_Renderer: the clear colour, the world sprites (already sorted) through a
// view, then the interface pieces. The one drawing path of the window and the off-screen renderer;
// it keeps that renderer's textures and texts.
class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer, std::string fontFile = TextCache::kDefaultFont);

    // The output is `view.width` x `view.height` pixels.
    void Draw(const DrawList& list, const View& view);

    TextCache& texts() { return texts_; }

  private:
    // World sprites go out as textured quads, one SDL_RenderGeometry call for each run of sprites that
    // share a texture (the draw order stays that of the list).
    void DrawSprites(const std::vector<WorldSpriteDraw>& sprites, const View& view);
    // `opaque`: the batch's sprites cover what is under them, so they are copied rather than blended
    // (the same pixels, for less work in the software renderer).
    void FlushSprites(SDL_Texture* texture, bool opaque);
    void DrawImage(const UiDraw& d);
    void DrawText(const UiDraw& d);
    void DrawRadial(const UiDraw& d, SDL_Texture* texture, float u0, float v0, float u1, float v1);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    std::vector<SDL_Vertex> vertices_;  // reused by radial fills
    std::vector<SDL_Vertex> quads_;     // the sprite batch being built
    std::vector<int> quadIndices_;
};

}  // namespace platform

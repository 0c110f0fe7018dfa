#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <SDL_render.h>

#include "platform/render/draw_list.hpp"
#include "platform/render/picture_layout.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/render/texture_cache.hpp"
#include "platform/render/view.hpp"

namespace platform {

// Draws a DrawList on an SDL_Renderer: black bars round the output, the clear colour and the world
// sprites (already sorted) through a view, then the interface pieces. With pixel art the world goes
// into a picture of the art's own density first, which is then enlarged into the output once. The one
// drawing path of the window and the off-screen renderer; it keeps that renderer's textures and texts.
class Painter {
  public:
    // `pixelFormat`: the one the renderer shows (see RenderTarget::pixelFormat).
    Painter(SDL_Renderer* renderer, std::uint32_t pixelFormat,
            std::string fontFile = TextCache::kDefaultFont);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // `view`: the main camera's, over the output (`layout.width` x `layout.height` pixels).
    void Draw(const DrawList& list, const View& view, const PictureLayout& layout);

    TextCache& texts() { return texts_; }

  private:
    // The world's own picture and the enlarged one of a sharp fill, made again when their size changes.
    struct Canvas {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    SDL_Texture* CanvasOf(Canvas& canvas, int width, int height, bool smooth);
    // The world at the art's density, then enlarged into the output; false when the renderer cannot
    // draw into a texture (the world is then drawn straight into the output).
    bool DrawPixelArt(const DrawList& list, const View& view, const PictureLayout& layout);
    void DrawWorld(const DrawList& list, const View& view);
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
    std::uint32_t pixelFormat_;
    Canvas art_, enlarged_;
    TextureCache textures_;
    TextCache texts_;
    std::vector<SDL_Vertex> vertices_;  // reused by radial fills
    std::vector<SDL_Vertex> quads_;     // the sprite batch being built
    std::vector<int> quadIndices_;
};

}  // namespace platform

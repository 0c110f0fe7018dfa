#pragma once
#include <string>
#include <unordered_map>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class Sprite;

// The textures of one SDL_Renderer. Pictures are loaded on first use and packed into one atlas texture
// (kAtlasSize square, each picture with a one-pixel border repeating its edge so that stretched sprites
// never sample a neighbour), so that a frame's sprites share one texture and go out in few batches. A
// picture that no longer fits gets a texture of its own. Everything is kept for the renderer's life.
class TextureCache {
  public:
    static constexpr int kAtlasSize =
        2048;  // pixels: a level's pictures, its two 1600-pixel zombie sheets among them

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Where a sprite lies: its texture, its pixel rectangle there and the same in texture coordinates
    // (0..1), and whether every pixel of it has full alpha.
    struct Placed {
        SDL_Texture* texture = nullptr;
        float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
        bool opaque = false;
        SDL_Rect source{0, 0, 1, 1};
        // The fully transparent margins of the picture, as fractions of its width (left, right) and
        // height (top, bottom): drawing only the rest blends fewer pixels and looks the same. A picture
        // with no visible pixel has left = 1.
        float trimLeft = 0.0f, trimTop = 0.0f, trimRight = 0.0f, trimBottom = 0.0f;
        // The texture coordinates of the visible part's edges, from its whole pixels.
        float visibleU0 = 0.0f, visibleV0 = 0.0f, visibleU1 = 1.0f, visibleV1 = 1.0f;
    };
    // A null texture (and one logged error per file) when the file cannot be read.
    const Placed& Place(const Sprite& sprite);
    SDL_Texture* Get(const Sprite& sprite) { return Place(sprite).texture; }
    // A 1 x 1 white texture, for solid rectangles and geometry without a picture.
    SDL_Texture* white() const { return white_; }

  private:
    struct File {
        SDL_Texture* texture = nullptr;  // the atlas or a texture of its own
        bool ownTexture = false;
        int x = 0, y = 0;               // the picture's top-left corner in the texture
        SDL_Surface* pixels = nullptr;  // 32-bit ARGB, read once per sprite for its opacity
    };
    const File& Load(const std::string& path);
    bool Pack(SDL_Surface& argb, int& x, int& y);

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    SDL_Texture* atlas_ = nullptr;
    bool atlasFailed_ = false;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;  // the shelf being filled in the atlas
    std::unordered_map<std::string, File> files_;
    std::unordered_map<const Sprite*, Placed> placed_;
};

}  // namespace platform

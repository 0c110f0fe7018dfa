#pragma once
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Sprite;

// The textures of one SDL_Renderer: one per PNG file, shared by the sprites cut from it, loaded on
// first use and kept for the renderer's life.
class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null (and one logged error per file) when the file cannot be read.
    SDL_Texture* Get(const Sprite& sprite);
    // A 1 x 1 white texture, for solid rectangles and geometry without a picture.
    SDL_Texture* white() const { return white_; }

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<const Sprite*, SDL_Texture*> bySprite_;
    std::unordered_map<std::string, SDL_Texture*> byFile_;
};

}  // namespace platform

#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class BitmapFont;

// Texts rendered once, with the game's pixel font when `fontFile` is its sheet (a .png), else with SDL2_ttf
// (white, so any colour can be applied when drawing) and kept while they are drawn; a text not drawn for a
// few seconds of frames is dropped, so changing counters do not pile up.
class TextCache {
  public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    TextCache(SDL_Renderer* renderer, std::string fontFile = kDefaultFont);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Rendered {
        SDL_Texture* texture = nullptr;  // null for an empty text or when the font is missing
        int width = 0, height = 0;       // pixels
    };
    // UTF-8 text at `pixelSize`, wrapped at `wrapWidth` pixels (0: one line per line break) and
    // aligned within the wrapped block by `align` (0 left, 1 centre, 2 right).
    const Rendered& Get(std::string_view text, int pixelSize, int wrapWidth, int align);

    // The width in pixels of one of the font's own pixels at `pixelSize` (an outline's thickness).
    int FontPixel(int pixelSize) const;

    // Once per drawn frame: ages the entries and drops the stale ones.
    void EndFrame();
    std::size_t size() const;

  private:
    struct Entry {
        Rendered rendered;
        long lastUsed = 0;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Bucket = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;
    TTF_Font* Font(int pixelSize);
    SDL_Surface* RenderSurface(std::string_view text, int pixelSize, int wrapWidth, int align);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    bool fontFailed_ = false;
    bool ttfStarted_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unique_ptr<BitmapFont> pixelFont_;
    std::map<std::tuple<int, int, int>, Bucket> buckets_;  // by (size, wrap width, align)
    long frame_ = 0;
};

}  // namespace platform

#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace platform {

// The game's pixel font: a sheet of 16 x 6 equal cells holding the printable ASCII characters from
// 32 on, white on transparent (written by tools/make_sprites/sets/font.py). Each glyph's advance is
// measured from its inked columns, so the font is proportional without a metrics file. Text is drawn at
// a whole multiple of the sheet's pixels, so it keeps the same pixel size as the art.
class BitmapFont {
  public:
    // Null, with an error in the log, when the sheet cannot be read or is not 16 x 6 cells.
    static std::unique_ptr<BitmapFont> Load(const std::string& file);
    ~BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    // Sheet pixels per font pixel for a text asked at `pixelSize` (a line of roughly that height).
    int Scale(int pixelSize) const;
    // UTF-8 text, wrapped at `wrapWidth` pixels (0: only at line breaks), lines aligned within the
    // block by `align` (0 left, 1 centre, 2 right). White on transparent, owned by the caller; null for
    // an empty text. Characters the sheet lacks are drawn as '?'.
    SDL_Surface* Render(std::string_view text, int pixelSize, int wrapWidth, int align) const;

  private:
    BitmapFont() = default;
    struct Glyph {
        int left = 0;   // first inked column within the cell
        int width = 0;  // inked columns; 0 for a blank glyph
    };
    SDL_Surface* sheet_ = nullptr;  // 32-bit ARGB
    int cellW_ = 0, cellH_ = 0;
    std::array<Glyph, 96> glyphs_{};
};

}  // namespace platform

/*
 * Draws UTF-8 text with glyphs cut from one sheet. Load converts the sheet to 32-bit ARGB and
 * measures the inked columns of each cell; Render then decodes the text to cell indices, splits
 * them into lines, sizes a surface to the widest line and copies each inked pixel as a square
 * block. Both take alpha above 127 as ink, so measured widths match what is drawn.
 */
#include "platform/render/bitmap_font.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/log.hpp"

namespace platform {

namespace {
constexpr int kColumns = 16, kRows = 6, kFirst = 32;
constexpr int kSpaceAdvance = 3;  // font pixels
constexpr int kGap = 1;           // font pixels between glyphs

// The glyph index of one code point; typographic marks a player types or data quotes fold to ASCII.
int GlyphOf(char32_t c) {
    switch (c) {
        case U'\u2018':
        case U'\u2019':
            return '\'' - kFirst;
        case U'\u201C':
        case U'\u201D':
            return '"' - kFirst;
        case U'\u2013':
        case U'\u2014':
            return '-' - kFirst;
        case U'\u00D7':
            return 'x' - kFirst;
        default:
            break;
    }
    // Printable ASCII gives 0 to 94; the rest, tabs and accented letters included, becomes '?', so
    // the result is a valid index into the 96 glyphs.
    if (c >= 32 && c < 127) return static_cast<int>(c) - kFirst;
    return '?' - kFirst;
}

// Decodes UTF-8 into glyph indices; -1 marks a line break. A malformed byte becomes '?'.
void Decode(std::string_view s, std::vector<int>& out) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == '\n') {
            out.push_back(-1);
            ++i;
            continue;
        }
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // The last continuation byte sits at i + extra, so a sequence cut off by the end of the
        // text is rejected before it is read.
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())) {
            out.push_back('?' - kFirst);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For E2 80 99, E2 & 0F gives 2, and
        // two shifts by 6 then give 0x2019, which folds to an apostrophe.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        out.push_back(ok ? GlyphOf(c) : '?' - kFirst);
        // A broken sequence gives up only its first byte, so C3 41 yields '?' and then 'A'.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
}
}  // namespace

std::unique_ptr<BitmapFont> BitmapFont::Load(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error("cannot read the font " + file + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!sheet || sheet->w % kColumns != 0 || sheet->h % kRows != 0 || sheet->w == 0 || sheet->h == 0) {
        if (sheet) SDL_FreeSurface(sheet);
        Log::Error("the font " + file + " is not a sheet of 16 x 6 equal cells");
        return nullptr;
    }
    std::unique_ptr<BitmapFont> font(new BitmapFont());
    font->sheet_ = sheet;
    font->cellW_ = sheet->w / kColumns;
    font->cellH_ = sheet->h / kRows;
    const auto* px = static_cast<const Uint32*>(sheet->pixels);
    const int pitch = sheet->pitch / 4;
    for (int g = 0; g < kColumns * kRows; ++g) {
        const int cx = g % kColumns * font->cellW_, cy = g / kColumns * font->cellH_;
        int first = -1, last = -1;
        for (int x = 0; x < font->cellW_; ++x)
            for (int y = 0; y < font->cellH_; ++y)
                if ((px[(cy + y) * pitch + cx + x] >> 24) > 127) {
                    if (first < 0) first = x;
                    last = x;
                }
        // Ink in columns 2 to 5 gives left 2 and width 4. A cell without ink keeps width 0, which
        // Render advances like a space.
        if (first >= 0) font->glyphs_[static_cast<std::size_t>(g)] = {first, last - first + 1};
    }
    return font;
}

BitmapFont::~BitmapFont() {
    if (sheet_) SDL_FreeSurface(sheet_);
}

int BitmapFont::Scale(int pixelSize) const {
    // A cell is a line: cap height, descenders and spacing; asking for N pixels gives the nearest
    // whole multiple of the art's pixels.
    const int line = std::max(1, cellH_ - 3);
    // A cell 11 high has a line of 8, so 20 pixels is 2.5 and rounds to 3; small requests still
    // give 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(pixelSize) / line)));
}

SDL_Surface* BitmapFont::Render(std::string_view text, int pixelSize, int wrapWidth, int align) const {
    std::vector<int> glyphs;
    glyphs.reserve(text.size());
    Decode(text, glyphs);
    if (glyphs.empty()) return nullptr;
    const int s = Scale(pixelSize);
    // Output pixels from one glyph to the next. The break marker -1 must not get here, as it would
    // index outside glyphs_; the line ranges below leave it out.
    auto advance = [&](int g) {
        if (g == 0) return kSpaceAdvance * s;
        const Glyph& gl = glyphs_[static_cast<std::size_t>(g)];
        return (gl.width > 0 ? gl.width + kGap : kSpaceAdvance) * s;
    };

    // Lines as ranges of glyphs; words wrap whole, a word wider than the line is cut.
    struct Line {
        std::size_t begin, end;
        int width;
    };
    std::vector<Line> lines;
    std::size_t begin = 0;
    for (;;) {
        std::size_t end = begin, lastSpace = std::string::npos;
        int width = 0, widthAtSpace = 0;
        bool separator = false;  // the line ends at a line break or a space, which is not drawn
        while (end < glyphs.size()) {
            if (glyphs[end] == -1) {
                separator = true;
                break;
            }
            const int a = advance(glyphs[end]);
            // Requiring end > begin puts at least one glyph on the line even when it is wider than
            // wrapWidth; without it the loop would never move on.
            if (wrapWidth > 0 && width + a > wrapWidth && end > begin) {
                // With advances of 5 per letter and 3 per space, "ab cd" at width 20 reaches 18
                // after c; d overflows, so the line goes back to "ab", width 10, and the next
                // starts at c.
                if (lastSpace != std::string::npos) {
                    end = lastSpace;
                    width = widthAtSpace;
                    separator = true;
                }
                break;
            }
            if (glyphs[end] == 0) {
                lastSpace = end;
                widthAtSpace = width;
            }
            width += a;
            ++end;
        }
        // A text that ends in a line break gets an empty last line here, which still adds to the
        // height.
        lines.push_back({begin, end, width});
        if (end >= glyphs.size()) break;
        begin = separator ? end + 1 : end;
    }
    int blockW = 1;
    for (Line& l : lines) {
        // The gap after the last glyph and trailing spaces take no room.
        while (l.end > l.begin && glyphs[l.end - 1] == 0)
            l.width -= advance(glyphs[--l.end]);
        if (l.end > l.begin) l.width -= kGap * s;
        blockW = std::max(blockW, l.width);
    }
    const int lineH = (cellH_ - 1) * s;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, blockW, lineH * static_cast<int>(lines.size()), 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    const auto* src = static_cast<const Uint32*>(sheet_->pixels);
    const int srcPitch = sheet_->pitch / 4;
    auto* dst = static_cast<Uint32*>(out->pixels);
    const int dstPitch = out->pitch / 4;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        int x = align == 1 ? (blockW - l.width) / 2 : align == 2 ? blockW - l.width : 0;
        const int y0 = static_cast<int>(li) * lineH;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const int g = glyphs[i];
            const Glyph& gl = glyphs_[static_cast<std::size_t>(g)];
            // The cell's top row is skipped, which is why a line is cellH_ - 1 rows high.
            const int cx = g % kColumns * cellW_ + gl.left, cy = g / kColumns * cellH_ + 1;
            for (int gy = 0; gy < cellH_ - 1; ++gy)
                for (int gx = 0; gx < gl.width; ++gx) {
                    if ((src[(cy + gy) * srcPitch + cx + gx] >> 24) <= 127) continue;
                    for (int sy = 0; sy < s; ++sy)
                        for (int sx = 0; sx < s; ++sx) {
                            const int px = x + gx * s + sx, py = y0 + gy * s + sy;
                            // Only x needs the check: gy * s + sy stays below lineH, so py cannot
                            // leave the surface.
                            if (px >= 0 && px < blockW) dst[py * dstPitch + px] = 0xFFFFFFFFu;
                        }
                }
            x += advance(g);
        }
    }
    return out;
}

}  // namespace platform

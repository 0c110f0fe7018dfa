/*
 * Checks text drawn with the font sheet from the project's data folder by measuring the rendered
 * surfaces, not by comparing pixels. Sizes are mostly compared with those of other rendered text,
 * such as one line against two. Rendering at 9 gives the unscaled art that the larger size is
 * measured against.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/bitmap_font.hpp"

namespace {

// Lets unique_ptr release surfaces through SDL. It is not called for null, so a failed render can
// be held as well.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::unique_ptr<platform::BitmapFont> ShippedFont() {
    return platform::BitmapFont::Load(std::string(EVAC_TEST_DATA_DIR) + "/../../data/fonts/pixel.png");
}

TEST(BitmapFont, GlyphsAreProportionalAndScaledInWholePixels) {
    auto font = ShippedFont();
    ASSERT_TRUE(font);
    // "i" is one column, "m" five; each glyph is followed by one pixel of gap, the last one is not.
    Surface i(font->Render("i", 9, 0, 0)), m(font->Render("m", 9, 0, 0)), im(font->Render("im", 9, 0, 0));
    ASSERT_TRUE(i && m && im);
    EXPECT_EQ(i->w, 1);
    EXPECT_EQ(m->w, 5);
    EXPECT_EQ(im->w, 1 + 1 + 5);
    Surface big(font->Render("im", 27, 0, 0));
    // 27 / 9 = 3, so width and height, gaps included, are exactly three times the unscaled ones.
    EXPECT_EQ(font->Scale(27), 3);
    EXPECT_EQ(big->w, im->w * 3);
    EXPECT_EQ(big->h, im->h * 3);
    EXPECT_EQ(font->Scale(1), 1) << "never below one pixel of art";
}

TEST(BitmapFont, WrapsAtSpacesKeepsLineBreaksAndCutsOverlongWords) {
    auto font = ShippedFont();
    ASSERT_TRUE(font);
    Surface one(font->Render("Level 1", 9, 0, 0));
    Surface wrapped(font->Render("Level 1", 9, 30, 0));
    Surface broken(font->Render("Level\n1", 9, 0, 0));
    ASSERT_TRUE(one && wrapped && broken);
    EXPECT_EQ(wrapped->h, one->h * 2);
    EXPECT_EQ(broken->h, one->h * 2);
    EXPECT_EQ(wrapped->w, broken->w) << "the space the line wrapped at is not drawn";
    Surface cut(font->Render("MMMMMMMM", 9, 12, 0));
    ASSERT_TRUE(cut);
    EXPECT_LE(cut->w, 12);
    // Eight letters on four lines means two to a line within the 12 pixels.
    EXPECT_EQ(cut->h, one->h * 4) << "a word wider than the line goes on, cut, on the next lines";
}

TEST(BitmapFont, UnknownAndMalformedCharactersShowAsQuestionMarks) {
    auto font = ShippedFont();
    ASSERT_TRUE(font);
    Surface q(font->Render("?", 9, 0, 0));
    Surface unknown(font->Render("\xE2\x82\xAC", 9, 0, 0));  // the euro sign
    Surface cutShort(font->Render("\xE2\x82", 9, 0, 0));
    ASSERT_TRUE(q && unknown && cutShort);
    EXPECT_EQ(unknown->w, q->w);
    // Two stray bytes give two question marks with one pixel of gap between them.
    EXPECT_EQ(cutShort->w, q->w * 2 + 1) << "each stray byte of a cut sequence is one '?'";
    // Empty text yields null, not an empty surface, so callers must check for it.
    EXPECT_EQ(font->Render("", 9, 0, 0), nullptr);
}

TEST(BitmapFont, ASheetOfTheWrongShapeIsRefused) {
    // The first path names no file and the second an image that is not a font sheet; both must
    // give null.
    EXPECT_EQ(platform::BitmapFont::Load("/nonexistent/pixel.png"), nullptr);
    EXPECT_EQ(platform::BitmapFont::Load(std::string(EVAC_TEST_DATA_DIR) + "/../../data/sprites/bullet.png"),
              nullptr);
}

}  // namespace

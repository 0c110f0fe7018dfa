/*
 * Checks how the texture cache measures the transparent margins of a picture and the texture
 * coordinates of what is left. The fixture paints a small surface in memory, and Place saves it as
 * a PNG and loads it again through a cache, so pixels have to be set before Place is called. A
 * software renderer on a second surface stands in for a window. Margins are fractions of the
 * picture's width or height.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/render/sprite.hpp"
#include "platform/render/texture_cache.hpp"

namespace {

// A 10 x 8 picture, transparent but for the pixels set, written to a temporary PNG.
class TextureTrim : public ::testing::Test {
  protected:
    void SetUp() override {
        file = (std::filesystem::temp_directory_path() /
                ("evac_trim_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png"))
                   .string();
        picture = SDL_CreateRGBSurfaceWithFormat(0, 10, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(picture && target);
        // Starts with zero alpha everywhere, so only pixels painted later can count as visible.
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 0, 0, 0, 0));
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        // The renderer draws into the target surface, so it goes first. SDL_FreeSurface accepts
        // null, which matters when SetUp stopped early.
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(picture);
        SDL_FreeSurface(target);
        std::filesystem::remove(file);
    }
    // A fill writes the colour as it is, without blending, so even an alpha of 1 arrives
    // unchanged.
    void Set(int x, int y, Uint8 alpha) {
        const SDL_Rect r{x, y, 1, 1};
        SDL_FillRect(picture, &r, SDL_MapRGBA(picture->format, 200, 50, 50, alpha));
    }
    platform::TextureCache::Placed Place() {
        EXPECT_EQ(IMG_SavePNG(picture, file.c_str()), 0);
        // A new cache for each call means that a second picture saved under the same path is read
        // afresh.
        platform::TextureCache cache(renderer);
        platform::Sprite sprite;
        sprite.path = file;
        sprite.width = 10;
        sprite.height = 8;
        return cache.Place(sprite);
    }

    std::string file;
    SDL_Surface* picture = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// Only pixels with zero alpha count as margin; a faint pixel is kept.
TEST_F(TextureTrim, TheMarginsAreTheFullyTransparentRowsAndColumns) {
    // The visible pixels span columns 2..6 and rows 1..5. That leaves 2 of 10 columns on the left,
    // 3 on the right, 1 of 8 rows at the top and 2 at the bottom.
    Set(2, 1, 255);
    Set(6, 5, 1);
    const auto p = Place();
    ASSERT_NE(p.texture, nullptr);
    EXPECT_FALSE(p.opaque);
    EXPECT_FLOAT_EQ(p.trimLeft, 0.2f);
    EXPECT_FLOAT_EQ(p.trimRight, 0.3f);
    EXPECT_FLOAT_EQ(p.trimTop, 1.0f / 8.0f);
    EXPECT_FLOAT_EQ(p.trimBottom, 2.0f / 8.0f);
    // The visible part's texture coordinates sit on its pixels' edges, inside the whole picture's.
    const float du = p.u1 - p.u0, dv = p.v1 - p.v0;
    // Measured from u0 and v0, so the check holds wherever the picture lies in its texture. The
    // right edge is 1 - 0.3 = 0.7 and the lower one 1 - 0.25 = 0.75.
    EXPECT_NEAR(p.visibleU0, p.u0 + du * 0.2f, 1e-6f);
    EXPECT_NEAR(p.visibleU1, p.u0 + du * 0.7f, 1e-6f);
    EXPECT_NEAR(p.visibleV0, p.v0 + dv * 0.125f, 1e-6f);
    EXPECT_NEAR(p.visibleV1, p.v0 + dv * 0.75f, 1e-6f);
}

TEST_F(TextureTrim, AnOpaquePictureKeepsItsWholeRectangleAndAnEmptyOneHasNothingVisible) {
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 10, 20, 30, 255));
    const auto full = Place();
    EXPECT_TRUE(full.opaque);
    EXPECT_EQ(full.trimLeft + full.trimRight + full.trimTop + full.trimBottom, 0.0f);
    EXPECT_FLOAT_EQ(full.visibleU0, full.u0);
    EXPECT_FLOAT_EQ(full.visibleU1, full.u1);

    // The colour stays and only alpha drops to zero, so the colour alone must not make a pixel
    // visible.
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 10, 20, 30, 0));
    const auto empty = Place();
    EXPECT_FALSE(empty.opaque);
    EXPECT_EQ(empty.trimLeft, 1.0f) << "nothing visible: the painter draws nothing";
}

}  // namespace

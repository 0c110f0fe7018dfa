#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/render/picture_layout.hpp"
#include "platform/render/sorting_layers.hpp"
#include "platform/scenes/data_error.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using platform::PixelFill;

struct Window {
    const char* name;
    int width, height;  // window pixels
    float viewHeight;   // world units
    PixelFill fill;
    // Expected: the output rectangle, output pixels per art pixel, the art picture's size.
    int x, y, w, h;
    float scale;
    int artW, artH;
};

class WindowLayout : public ::testing::TestWithParam<Window> {};

// The world's art (32 pixels a unit) is enlarged by a whole number where it fits the window's 16:9 area
// so, and then the output shrinks to it between black bars; the sharp fill keeps the whole 16:9 area.
// The art picture is the output's size in art pixels, even, with one spare pixel each side.
TEST_P(WindowLayout, PutsTheArtInTheLargest16By9AreaItFills) {
    const Window& c = GetParam();
    const platform::PictureLayout l = platform::LayOutPicture(c.width, c.height, c.viewHeight, 32.0f, c.fill);
    EXPECT_EQ(l.x, c.x);
    EXPECT_EQ(l.y, c.y);
    EXPECT_EQ(l.width, c.w);
    EXPECT_EQ(l.height, c.h);
    EXPECT_FLOAT_EQ(l.scale, c.scale);
    EXPECT_EQ(l.artWidth, c.artW);
    EXPECT_EQ(l.artHeight, c.artH);
    if (l.pixelArt()) {
        EXPECT_EQ(l.wholeScale, static_cast<int>(c.scale + 1e-3f));
        EXPECT_GE(l.artWidth * l.scale, l.width + 2 * l.scale - 0.01f) << "covers the output as it moves";
        EXPECT_GE(l.artHeight * l.scale, l.height + 2 * l.scale - 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowLayout,
    ::testing::Values(
        // A level's view of 7.5 units is 240 art pixels tall.
        Window{"Hd", 1280, 720, 7.5f, PixelFill::whole, 0, 0, 1280, 720, 3.0f, 430, 242},
        Window{"HdSharp", 1280, 720, 7.5f, PixelFill::sharp, 0, 0, 1280, 720, 3.0f, 430, 242},
        Window{"FullHd", 1920, 1080, 7.5f, PixelFill::whole, 107, 60, 1706, 960, 4.0f, 430, 242},
        Window{"FullHdSharp", 1920, 1080, 7.5f, PixelFill::sharp, 0, 0, 1920, 1080, 4.5f, 430, 242},
        Window{"Laptop", 1366, 768, 7.5f, PixelFill::whole, 43, 24, 1280, 720, 3.0f, 430, 242},
        Window{"LaptopSharp", 1366, 768, 7.5f, PixelFill::sharp, 0, 0, 1365, 768, 3.2f, 430, 242},
        Window{"Uhd", 3840, 2160, 7.5f, PixelFill::whole, 0, 0, 3840, 2160, 9.0f, 430, 242},
        Window{"Tall", 1280, 1024, 7.5f, PixelFill::whole, 0, 152, 1280, 720, 3.0f, 430, 242},
        // A view of 11 units is 352 art pixels: twice that fits 720, with bars.
        Window{"HdWideView", 1280, 720, 11.0f, PixelFill::whole, 14, 8, 1251, 704, 2.0f, 628, 354},
        // Smaller than the art itself, or no camera: the world is drawn straight at the output's size.
        Window{"Small", 320, 180, 7.5f, PixelFill::whole, 0, 0, 320, 180, 1.0f, 0, 0},
        Window{"NoCamera", 1920, 1080, 0.0f, PixelFill::whole, 0, 0, 1920, 1080, 1.0f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureLayout, WithoutAWindowTheOutputIsTheWholePictureWhateverItsShape) {
    const platform::PictureLayout four3 = platform::LayOutWholePicture(800, 600, 7.5f, 32.0f);
    EXPECT_EQ(four3.x, 0);
    EXPECT_EQ(four3.width, 800);
    EXPECT_EQ(four3.height, 600);
    EXPECT_FLOAT_EQ(four3.scale, 2.5f);
    EXPECT_EQ(four3.wholeScale, 2);
    const platform::PictureLayout hd = platform::LayOutWholePicture(1280, 720, 7.5f, 32.0f);
    EXPECT_EQ(hd.width, 1280);
    EXPECT_FLOAT_EQ(hd.scale, 3.0f);
    const platform::PictureLayout none = platform::LayOutWholePicture(1280, 720, 7.5f, 0.0f);
    EXPECT_FALSE(none.pixelArt());
}

struct BadDensity {
    const char* name;
    const char* text;
};

class ArtDensityRefused : public ::testing::TestWithParam<BadDensity> {};

TEST_P(ArtDensityRefused, WithTheFileAndTheField) {
    TempDataDir dir;
    dir.Write("render.json", GetParam().text);
    try {
        platform::RenderSettings settings;
        settings.Load(dir.path() / "render.json");
        FAIL() << "accepted " << GetParam().text;
    } catch (const platform::DataError& e) {
        EXPECT_EQ(e.file(), "data/render.json");
        EXPECT_EQ(e.field(), "artPixelsPerUnit");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ArtDensityRefused,
    ::testing::Values(BadDensity{"Text", R"({"sortingLayers": ["A"], "artPixelsPerUnit": "32"})"},
                      BadDensity{"Zero", R"({"sortingLayers": ["A"], "artPixelsPerUnit": 0})"},
                      BadDensity{"Negative", R"({"sortingLayers": ["A"], "artPixelsPerUnit": -32})"},
                      BadDensity{"Huge", R"({"sortingLayers": ["A"], "artPixelsPerUnit": 1e9})"},
                      BadDensity{"Null", R"({"sortingLayers": ["A"], "artPixelsPerUnit": null})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureLayout, AFileWithoutADensityDrawsStraight) {
    TempDataDir dir;
    auto density = [&dir](const char* file) {
        platform::RenderSettings settings;
        settings.Load(dir.path() / file);
        return settings.artPixelsPerUnit;
    };
    dir.Write("render.json", R"({"sortingLayers": ["Default"]})");
    EXPECT_EQ(density("render.json"), 0.0f);
    EXPECT_EQ(density("missing.json"), 0.0f);
    dir.Write("render.json", R"({"sortingLayers": ["Default"], "artPixelsPerUnit": 24})");
    EXPECT_EQ(density("render.json"), 24.0f);
}

// The world is drawn at the density most art is made at: the one every sprite without its own has.
TEST(PictureLayout, TheShippedArtDensityIsTheSpriteIndexDefault) {
    const std::filesystem::path data = EVAC_SOURCE_DATA_DIR;
    std::ifstream index(data / "sprites" / "index.json");
    const auto json = nlohmann::json::parse(index);
    platform::RenderSettings settings;
    settings.Load(data / "render.json");
    EXPECT_EQ(settings.artPixelsPerUnit, json.at("pixelsPerUnit").get<float>());
}

}  // namespace

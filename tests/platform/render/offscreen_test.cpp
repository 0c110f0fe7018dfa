#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Pixel {
    int r, g, b, a;
};

// Reads one pixel in whatever format the file was loaded as. The pitch, not the width, leads from
// row to row because rows may be padded, and memcpy takes just the pixel's own bytes, so 3-byte
// formats work too. The caller keeps x and y inside the surface.
Pixel At(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Allows 2 steps of difference per channel for rounding while drawing. Alpha is not compared.
void ExpectColour(SDL_Surface* s, int x, int y, Pixel want) {
    const Pixel p = At(s, x, y);
    EXPECT_NEAR(p.r, want.r, 2) << "at " << x << ", " << y;
    EXPECT_NEAR(p.g, want.g, 2) << "at " << x << ", " << y;
    EXPECT_NEAR(p.b, want.b, 2) << "at " << x << ", " << y;
}

class RenderOffscreen : public ::testing::Test {
  protected:
    void SetUp() override {
        // The off-screen renderer must work with no display at all.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // The process id and the test's name keep tests that run side by side from writing to the
        // same file.
        file = (std::filesystem::temp_directory_path() /
                ("evac_render_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png"))
                   .string();
    }
    // Removing a file that was never written is no error, so this also suits a test that captures
    // elsewhere.
    void TearDown() override { std::filesystem::remove(file); }

    std::string file;
};

TEST_F(RenderOffscreen, WritesAPngOfTheOutputSizeWithTheCameraBackgroundAndSprites) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& render = platform::RenderSystem::Of(world);
    render.setOutputSize(320, 180);
    auto* camera = world.CreateObject("cam")->AddComponent<platform::Camera>();
    camera->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    camera->orthographicSize = 5.0f;  // 18 pixels per unit
    platform::GameObject* box = world.CreateObject("box");
    box->transform().setPosition({2.0f, 1.0f, 0.0f});
    // With no sprite set, the renderer fills its size with the plain colour.
    auto* solid = box->AddComponent<platform::SpriteRenderer>();
    solid->size = {2.0f, 2.0f};
    solid->color = {1.0f, 0.0f, 0.0f, 1.0f};
    auto* over = world.CreateObject("over")->AddComponent<platform::SpriteRenderer>();
    // This box spans world x 2..3, which is output x 196..214, the right half of the red one. That
    // is why x = 182 stays red and x = 210 turns green.
    over->transform().setPosition({2.5f, 1.0f, 0.0f});
    over->size = {1.0f, 2.0f};
    over->color = {0.0f, 1.0f, 0.0f, 1.0f};
    over->sortingOrder = 1;

    // Frames last 1/60 s, so two steps reach 0.033 and the third reaches 0.05, when the capture
    // falls due.
    render.CaptureAt(file, 0.05);
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(render.captureState(), platform::RenderSystem::CaptureState::pending) << "not before its time";
    world.Step(kFrame);
    ASSERT_EQ(render.captureState(), platform::RenderSystem::CaptureState::written) << render.captureError();

    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 180);
    ExpectColour(png, 5, 5, {0, 0, 255, 255});
    // The red box spans world x 1..3, y 0..2: output x 178..214, y 54..90 (y down from the top).
    ExpectColour(png, 182, 72, {255, 0, 0, 255});
    ExpectColour(png, 210, 72, {0, 255, 0, 255});  // the green one is drawn over it (higher order)
    ExpectColour(png, 176, 72, {0, 0, 255, 255});
    ExpectColour(png, 182, 92, {0, 0, 255, 255});
    SDL_FreeSurface(png);
}

TEST_F(RenderOffscreen, DrawsSpritePicturesAndInterfaceTextOverTheWorld) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& render = platform::RenderSystem::Of(world);
    render.setOutputSize(256, 144);
    auto* camera = world.CreateObject("cam")->AddComponent<platform::Camera>();
    camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    // The crate is 32 x 32 pixels at 32 per unit: one unit, 14.4 output pixels at this size.
    auto* crate = world.CreateObject("crate")->AddComponent<platform::SpriteRenderer>();
    crate->sprite = world.assets().Get<platform::Sprite>("crate");
    // Four units at 14.4 pixels are 57.6 pixels, so the crate reaches 28.8 pixels each way from
    // the centre at (128, 72).
    crate->transform().setLocalScale({4.0f, 4.0f, 1.0f});

    platform::UiDraw label;
    label.kind = platform::UiDraw::Kind::text;
    label.rect = {4.0f, 4.0f, 120.0f, 30.0f};
    label.text = "Évac 42";
    label.fontSize = 24;
    label.color = {1.0f, 1.0f, 0.0f, 1.0f};
    // The piece has to be queued before the step that draws it, since the list is emptied by the
    // end of that step.
    render.drawList().ui.push_back(label);

    render.CaptureAt(file, 0.0);
    world.Step(kFrame);
    ASSERT_EQ(render.captureState(), platform::RenderSystem::CaptureState::written) << render.captureError();
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    // Just inside the crate's corner lies its dark frame; a quarter in, its planks (164, 116, 60).
    ExpectColour(png, 128 - 28 + 3, 72 - 28 + 3, {110, 74, 36, 255});
    ExpectColour(png, 128 + 14, 72 - 14, {164, 116, 60, 255});
    // Counts near-yellow pixels inside the label's rectangle rather than comparing glyph shapes,
    // so the check does not hang on exact letter outlines. Blended edge pixels may fall below the
    // limits.
    int yellow = 0;
    for (int y = 4; y < 34; ++y)
        for (int x = 4; x < 124; ++x) {
            const Pixel p = At(png, x, y);
            if (p.r > 200 && p.g > 200 && p.b < 60) ++yellow;
        }
    EXPECT_GT(yellow, 40) << "the label is drawn in its colour";
    EXPECT_TRUE(render.drawList().ui.empty()) << "interface pieces last one frame";
    SDL_FreeSurface(png);
}

// The shipped data draws the world at the art's 32 pixels a unit and enlarges it: at 1280 x 720 a view
// 7.5 units tall is 240 art pixels, three screen pixels each.
TEST_F(RenderOffscreen, ArtPixelsAreEvenSquaresWhereverTheCameraStands) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& render = platform::RenderSystem::Of(world);
    auto* camera = world.CreateObject("cam")->AddComponent<platform::Camera>();
    camera->orthographicSize = 3.75f;
    camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    // Two solid art pixels side by side, red then green, then a gap of one and a white one.
    auto pixel = [&world](float x, platform::Color colour) {
        auto* r = world.CreateObject("px")->AddComponent<platform::SpriteRenderer>();
        r->transform().setPosition({x + 1.0f / 64.0f, 1.0f / 64.0f, 0.0f});
        r->size = {1.0f / 32.0f, 1.0f / 32.0f};
        r->color = colour;
        return r;
    };
    platform::SpriteRenderer* red = pixel(0.0f, {1.0f, 0.0f, 0.0f, 1.0f});
    pixel(1.0f / 32.0f, {0.0f, 1.0f, 0.0f, 1.0f});
    pixel(3.0f / 32.0f, {1.0f, 1.0f, 1.0f, 1.0f});
    auto redStart = [&](int y) {
        render.CaptureAt(file, world.time().time);
        world.Step(kFrame);
        SDL_Surface* png = IMG_Load(file.c_str());
        int x = 0;
        while (png && x < 1280 && At(png, x, y).r < 128)
            ++x;
        if (png) SDL_FreeSurface(png);
        return x;
    };
    // Art is drawn on the art's pixel grid: a third of a pixel to the right is still the same pixels.
    const int start = redStart(359);
    red->transform().setPosition({1.0f / 64.0f + 1.0f / 96.0f, 1.0f / 64.0f, 0.0f});
    EXPECT_EQ(redStart(359), start);
    red->transform().setPosition({1.0f / 64.0f, 1.0f / 64.0f, 0.0f});
    // From the centre on the pixel grid to a third and to a half of an art pixel off it.
    for (const float offset : {0.0f, 1.0f / 96.0f, 1.0f / 64.0f, -1.0f / 64.0f}) {
        SCOPED_TRACE("camera off the grid by " + std::to_string(offset * 32.0f) + " art pixels");
        camera->transform().setPosition({offset, offset, -10.0f});
        render.CaptureAt(file, world.time().time);
        world.Step(kFrame);
        ASSERT_EQ(render.captureState(), platform::RenderSystem::CaptureState::written);
        SDL_Surface* png = IMG_Load(file.c_str());
        ASSERT_NE(png, nullptr);
        ASSERT_EQ(png->w, 1280);
        // The row through the middle of the pixels: runs of 3 red, 3 green, 3 black, 3 white.
        const int y = static_cast<int>(360.0f - (0.5f / 32.0f - offset) * 96.0f);
        int x = 0;
        while (x < 1280 && At(png, x, y).r < 128)
            ++x;
        ASSERT_LT(x, 1280) << "the red pixel is in the picture";
        EXPECT_NEAR(x, 640.0f - offset * 96.0f, 1.0f) << "the view moves by screen pixels";
        const Pixel want[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}};
        for (int i = 0; i < 12; ++i)
            ExpectColour(png, x + i, y, want[i / 3]);
        ExpectColour(png, x + 12, y, {0, 0, 0, 255});
        int top = y;
        while (top > 0 && At(png, x, top - 1).r > 128)
            --top;
        int bottom = y;
        while (bottom < 719 && At(png, x, bottom + 1).r > 128)
            ++bottom;
        EXPECT_EQ(bottom - top + 1, 3) << "three rows tall too";
        SDL_FreeSurface(png);
    }
}

// A picture the art does not fill by a whole number is filled all the same: each art pixel first
// enlarged by the whole part, then smoothed to the size, so that only seams between pixels blend.
TEST_F(RenderOffscreen, APictureTheArtDoesNotFitByWholeNumbersIsFilledSharply) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& render = platform::RenderSystem::Of(world);
    render.setOutputSize(800, 600);  // 600 / 240 = 2.5 screen pixels an art pixel
    auto* camera = world.CreateObject("cam")->AddComponent<platform::Camera>();
    camera->orthographicSize = 3.75f;
    camera->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    auto* block = world.CreateObject("block")->AddComponent<platform::SpriteRenderer>();
    block->transform().setPosition({0.5f, 0.5f, 0.0f});
    block->size = {1.0f, 1.0f};  // 32 art pixels, 80 screen pixels
    block->color = {1.0f, 0.0f, 0.0f, 1.0f};
    render.CaptureAt(file, 0.0);
    world.Step(kFrame);
    ASSERT_EQ(render.captureState(), platform::RenderSystem::CaptureState::written);
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 800);
    ExpectColour(png, 0, 0, {0, 0, 255, 255});
    ExpectColour(png, 799, 599, {0, 0, 255, 255});  // no bars: the background reaches the corners
    int red = 0;
    for (int x = 380; x < 500; ++x)
        if (At(png, x, 260).r > 128) ++red;
    EXPECT_NEAR(red, 80, 1);
    ExpectColour(png, 440, 260, {255, 0, 0, 255});
    SDL_FreeSurface(png);
}

TEST_F(RenderOffscreen, AnUnwritableFileIsReportedNotThrown) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& render = platform::RenderSystem::Of(world);
    // The folder must not exist, so the write fails inside Step, which has to return normally and
    // leave the path in the error text.
    render.CaptureAt("/no/such/folder/shot.png", 0.0);
    world.Step(kFrame);
    EXPECT_EQ(render.captureState(), platform::RenderSystem::CaptureState::failed);
    EXPECT_NE(render.captureError().find("/no/such/folder/shot.png"), std::string::npos);
}

}  // namespace

namespace {

TEST(RenderScreenshotCommand, TheProgramWritesTheBootSceneWithNoDisplay) {
    const auto dir = std::filesystem::temp_directory_path() / ("evac_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "menu.png").string();
    // The quotes keep paths with spaces whole. The store is placed in the temporary folder too, so
    // removing that folder clears it with the picture.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '" +
                                std::string(EVAC_BINARY) + "' --headless --screenshot '" + shot +
                                "' --at 0.5 --store '" + (dir / "store").string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    // The command gives no size, so 1280 x 720 is what the program chooses by itself.
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    SDL_FreeSurface(png);
    std::filesystem::remove_all(dir);
}

}  // namespace

// The HUD's counters read against whatever lies behind them: on the picture as drawn, every pixel next
// to a counter's glyphs differs from the glyphs' colour by a contrast ratio of at least 4.5:1 (the
// ratio of relative luminances, each plus 0.05, used for text on the web), in every shipped level.
// EVAC_CONTRAST_REPORT=1 prints the lowest ratio of each counter.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "game/level_state.hpp"
#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "level_start.hpp"
#include "platform/input/input.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/temp_data_dir.hpp"

namespace {

double Linear(double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(double r, double g, double b) {
    return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const SDL_Surface* s, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

// The lowest contrast between the text's colour and the pixels touching its glyphs within `rect`; the
// glyphs are the pixels of the text's own colour. 0 when no glyph is found.
double LowestContrastAround(const SDL_Surface* s, const platform::ScreenRect& rect, platform::Color colour) {
    const Rgb ink{static_cast<int>(std::lround(colour.r * 255)),
                  static_cast<int>(std::lround(colour.g * 255)),
                  static_cast<int>(std::lround(colour.b * 255))};
    const auto isInk = [&](int x, int y) {
        const Rgb p = PixelAt(s, x, y);
        return std::abs(p.r - ink.r) <= 6 && std::abs(p.g - ink.g) <= 6 && std::abs(p.b - ink.b) <= 6;
    };
    const double inkLum = Luminance(ink.r, ink.g, ink.b);
    const int x0 = std::max(1, static_cast<int>(rect.x)), y0 = std::max(1, static_cast<int>(rect.y));
    const int x1 = std::min(s->w - 1, static_cast<int>(rect.x + rect.w)),
              y1 = std::min(s->h - 1, static_cast<int>(rect.y + rect.h));
    double lowest = 1e9;
    int glyphs = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (!isInk(x, y)) continue;
            ++glyphs;
            for (const auto& [dx, dy] :
                 {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                if (isInk(x + dx, y + dy)) continue;
                const Rgb p = PixelAt(s, x + dx, y + dy);
                lowest = std::min(lowest, Contrast(inkLum, Luminance(p.r, p.g, p.b)));
            }
        }
    return glyphs > 0 ? lowest : 0.0;
}

class HudContrast : public ::testing::TestWithParam<int> {};

TEST_P(HudContrast, EveryCounterStandsOutFromWhatIsBehindIt) {
    TempDataDir dir;
    const std::string file = (dir.path() / "hud.png").string();
    platform::SettingsStore store;
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    const auto error = test_support::StartLevel(world, store, GetParam(), 0);
    ASSERT_FALSE(error) << error->what();
    auto& render = platform::RenderSystem::Of(world);
    render.setOutputSize(1280, 720);
    render.CaptureAt(file, 0.5);
    // The next weapon in hand (where the level has one) with its airdrop counter up, as when he fires
    // it empty.
    auto& input = platform::Input::Of(world);
    for (int frame = 0; render.captureState() == platform::RenderSystem::CaptureState::pending && frame < 120;
         ++frame) {
        if (frame == 15 || frame == 16) input.SetKey(platform::Key::q, frame == 15);
        MissionsManager* missions = SceneController::Of(world).missionManager.get();
        if (frame == 20 && missions && LevelState::Of(world).weaponInHand != WeaponType::pistol) {
            missions->ShowIco();
            missions->ShowDropScreenOn();
        }
        world.Step(1.0f / 60.0f);
    }
    ASSERT_EQ(render.captureState(), platform::RenderSystem::CaptureState::written) << render.captureError();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);

    auto& ui = platform::UiSystem::Of(world);
    int counters = 0;
    for (const char* tag : {"AmmoText", "KillZombieText", "SampleText", "DropText"}) {
        platform::GameObject* o = world.FindWithTag(tag);
        const auto* text = o ? o->GetComponent<platform::Text>() : nullptr;
        if (!text || !text->isActiveAndEnabled() || text->text.empty() || !ui.IsShown(*o)) continue;
        const auto rect = ui.ScreenRectOf(*o);
        ASSERT_TRUE(rect) << tag;
        const double lowest = LowestContrastAround(picture, *rect, text->color);
        if (std::getenv("EVAC_CONTRAST_REPORT"))
            std::printf("level %d %-15s lowest contrast %.2f:1\n", GetParam(), tag, lowest);
        EXPECT_GE(lowest, 4.5) << tag << " on level " << GetParam();
        ++counters;
    }
    EXPECT_GE(counters, 3) << "the ammunition, kill and sample counters at least";
    SDL_FreeSurface(picture);
    LevelState::Of(world).soldierPosition = {};
}

INSTANTIATE_TEST_SUITE_P(Levels, HudContrast, ::testing::Range(0, 12),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace

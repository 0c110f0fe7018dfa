// Every shipped level opens on a picture of its own: the first frames of no two levels look nearly
// alike, so a player who moves on knows at a glance that he is somewhere new.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/level_state.hpp"
#include "level_start.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/store/settings_store.hpp"

namespace {

constexpr int kLevels = 12;
constexpr double kAt = 0.5;               // seconds into the level: the opening picture
constexpr int kChannelStep = 40;          // a pixel differs when a channel moves this much (of 255)
constexpr double kLeastDiffering = 0.08;  // of the picture, between any two levels

// RGB of every pixel of the opening of `level`, or empty with a failure.
std::vector<Uint8> Opening(int level, const std::string& file) {
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    const auto error = test_support::StartLevel(world, store, level, 0);
    if (error) {
        ADD_FAILURE() << error->what();
        return {};
    }
    auto& render = platform::RenderSystem::Of(world);
    render.CaptureAt(file, kAt);
    for (int i = 0; i < 60 && render.captureState() == platform::RenderSystem::CaptureState::pending; ++i)
        world.Step(1.0f / 60.0f);
    LevelState::Of(world).soldierPosition = {};
    if (render.captureState() != platform::RenderSystem::CaptureState::written) {
        ADD_FAILURE() << "level " << level << ": " << render.captureError();
        return {};
    }
    SDL_Surface* png = IMG_Load(file.c_str());
    if (!png) {
        ADD_FAILURE() << IMG_GetError();
        return {};
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(png);
    std::vector<Uint8> out;
    if (!rgb) return out;
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch;
        out.insert(out.end(), row, row + rgb->w * 3);
    }
    SDL_FreeSurface(rgb);
    std::filesystem::remove(file);
    return out;
}

double DifferingShare(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
    std::size_t differ = 0;
    const std::size_t pixels = std::min(a.size(), b.size()) / 3;
    for (std::size_t p = 0; p < pixels; ++p) {
        int most = 0;
        for (int c = 0; c < 3; ++c)
            most = std::max(most, std::abs(static_cast<int>(a[p * 3 + c]) - static_cast<int>(b[p * 3 + c])));
        if (most >= kChannelStep) ++differ;
    }
    return pixels ? static_cast<double>(differ) / static_cast<double>(pixels) : 0.0;
}

TEST(LevelOpenings, NoTwoLevelsOpenOnNearlyTheSamePicture) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const std::string base =
        (std::filesystem::temp_directory_path() / ("evac_opening_" + std::to_string(getpid()) + "_"))
            .string();
    std::vector<std::vector<Uint8>> pictures;
    for (int level = 0; level < kLevels; ++level)
        pictures.push_back(Opening(level, base + std::to_string(level) + ".png"));
    for (int a = 0; a < kLevels; ++a) {
        ASSERT_FALSE(pictures[a].empty()) << "level " << a;
        for (int b = a + 1; b < kLevels; ++b)
            EXPECT_GE(DifferingShare(pictures[a], pictures[b]), kLeastDiffering)
                << "levels " << a + 1 << " and " << b + 1 << " open on nearly the same picture";
    }
}

}  // namespace

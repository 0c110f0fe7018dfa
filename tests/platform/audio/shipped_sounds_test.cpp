#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/world.hpp"

namespace {

// Every clip the game names, as data/sounds holds it: FLAC of 22050 Hz, 16-bit, mono PCM, short.
struct Shipped {
    const char* name;
    // Both limits are inclusive. Rows that leave `shortest` out are bounded only by the separate
    // check that the length is above zero.
    float longest;       // seconds
    float shortest = 0;  // seconds
};
class ShippedSound : public ::testing::TestWithParam<Shipped> {};

// The samples of a clip as the game's mixer decodes them, opened at the clip's own format so that
// nothing is converted; empty when the mixer cannot decode it.
std::vector<std::int16_t> DecodedSamples(const std::string& path) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string restore = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::int16_t> samples;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0) {
            if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
                samples.resize(chunk->alen / sizeof(std::int16_t));
                std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
                Mix_FreeChunk(chunk);
            }
            Mix_CloseAudio();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (previous) {
        setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    return samples;
}

TEST_P(ShippedSound, LoadsAsAShortMonoClip) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    const auto* clip = world.assets().Get<platform::AudioClip>(GetParam().name);
    EXPECT_GT(clip->length, 0.0f);
    EXPECT_LE(clip->length, GetParam().longest);
    EXPECT_GE(clip->length, GetParam().shortest);
    ASSERT_TRUE(clip->path.ends_with(".flac")) << clip->path;

    // The stream information, right after "fLaC" and its block header.
    std::ifstream in(clip->path, std::ios::binary);
    unsigned char info[8 + 34] = {};
    in.read(reinterpret_cast<char*>(info), sizeof info);
    const unsigned char* p = info + 8 + 10;
    const std::uint32_t rate = (std::uint32_t{p[0]} << 12) | (std::uint32_t{p[1]} << 4) | (p[2] >> 4);
    const unsigned channels = ((p[2] >> 1) & 7u) + 1;
    const unsigned bits = (((p[2] & 1u) << 4) | (p[3] >> 4)) + 1;
    EXPECT_EQ(rate, 22050u);
    EXPECT_EQ(channels, 1u);
    EXPECT_EQ(bits, 16u);

    // The mixer decodes it to as many samples as the header's length says.
    const std::vector<std::int16_t> samples = DecodedSamples(clip->path);
    EXPECT_EQ(static_cast<float>(samples.size()) / 22050.0f, clip->length);
}

INSTANTIATE_TEST_SUITE_P(
    AudioClip, ShippedSound,
    ::testing::Values(Shipped{"shot_pistol", 1}, Shipped{"shot_shotgun", 1}, Shipped{"shot_rifle", 1},
                      Shipped{"empty_click", 1}, Shipped{"reload", 1}, Shipped{"jump", 1},
                      Shipped{"step", 0.2f}, Shipped{"landing", 1}, Shipped{"player_hurt", 1},
                      Shipped{"take_health", 1}, Shipped{"take_sample", 1}, Shipped{"mission_complete", 2},
                      Shipped{"explosion", 2}, Shipped{"block_hit", 1}, Shipped{"block_smash", 1},
                      Shipped{"break_window", 1}, Shipped{"bullet_ground", 1}, Shipped{"grenade_impact", 1},
                      Shipped{"plane", 4}, Shipped{"helicopter", 4}, Shipped{"win", 2}, Shipped{"lose", 2},
                      Shipped{"zombie_death_1", 1}, Shipped{"zombie_death_2", 1},
                      Shipped{"zombie_death_3", 1}, Shipped{"zombie_scream_1", 2},
                      Shipped{"zombie_scream_2", 2}, Shipped{"zombie_attack_1", 1},
                      Shipped{"zombie_attack_2", 1}, Shipped{"menu_click", 0.2f},
                      Shipped{"menu_music", 90, 30}, Shipped{"level_music", 90, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// The loops repeat without a click: from the last sample to the first the wave moves no further than it
// does anywhere inside the clip.
class ShippedLoop : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedLoop, EndFlowsIntoItsStart) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    const auto* clip = world.assets().Get<platform::AudioClip>(GetParam());
    const std::vector<std::int16_t> samples = DecodedSamples(clip->path);
    ASSERT_GT(samples.size(), 2u);
    int largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

INSTANTIATE_TEST_SUITE_P(AudioClip, ShippedLoop,
                         ::testing::Values("menu_music", "level_music", "helicopter", "plane"));

}  // namespace

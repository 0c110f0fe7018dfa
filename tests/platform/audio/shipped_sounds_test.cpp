/*
 * Holds the shipped sound files to the format and lengths the game expects. Each test builds a
 * world on the real data folder, gets a clip by name from its assets and then opens the file at
 * the clip's path to read the raw WAV bytes. One table limits the lengths, and a second, shorter
 * one lists the clips whose end has to join their start.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/world.hpp"

namespace {

// Every clip the game names, as data/sounds holds it: 22050 Hz, 16-bit, mono PCM, short.
struct Shipped {
    const char* name;
    // Both limits are inclusive. Rows that leave `shortest` out are bounded only by the separate
    // check that the length is above zero.
    float longest;       // seconds
    float shortest = 0;  // seconds
};
class ShippedSound : public ::testing::TestWithParam<Shipped> {};

// Puts four bytes together with the lowest first, as WAV stores numbers. Bytes that could not be
// read stay 0, so a file cut short fails the comparisons.
std::uint32_t ReadU32(std::ifstream& in, std::streamoff at) {
    unsigned char b[4] = {};
    in.seekg(at);
    in.read(reinterpret_cast<char*>(b), 4);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

TEST_P(ShippedSound, LoadsAsAShortMonoClip) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    const auto* clip = world.assets().Get<platform::AudioClip>(GetParam().name);
    EXPECT_GT(clip->length, 0.0f);
    EXPECT_LE(clip->length, GetParam().longest);
    EXPECT_GE(clip->length, GetParam().shortest);

    std::ifstream in(clip->path, std::ios::binary);
    // Two 16-bit fields in one read: the format, 1 for PCM, in the low half and the channel count
    // in the high half. PCM with one channel is 1 + 65536 = 65537.
    const std::uint32_t channelsAndFormat = ReadU32(in, 20);  // the fmt chunk right after the header
    EXPECT_EQ(channelsAndFormat, 1u | (1u << 16)) << "PCM, one channel";
    EXPECT_EQ(ReadU32(in, 24), 22050u);
    // The low half at this offset is the block size; the shift leaves the bits per sample.
    EXPECT_EQ(ReadU32(in, 32) >> 16, 16u) << "bits per sample";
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
    std::ifstream in(clip->path, std::ios::binary);
    in.seekg(44);  // the data of the plain 44-byte header the tool writes
    std::vector<std::int16_t> samples;
    // A read that gets fewer than two bytes ends the loop, so an odd last byte adds no sample.
    for (std::int16_t s; in.read(reinterpret_cast<char*>(&s), sizeof(s));)
        samples.push_back(s);
    // Guards front() and back(), and makes sure there are steps to compare the seam with.
    ASSERT_GT(samples.size(), 2u);
    int largestStep = 0;
    // The samples are widened to int before subtracting, so even 32767 - (-32768) = 65535 does not
    // overflow.
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    // With a largest step of 300, a jump of 250 at the seam passes and one of 400 fails.
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

INSTANTIATE_TEST_SUITE_P(AudioClip, ShippedLoop,
                         ::testing::Values("menu_music", "level_music", "helicopter", "plane"));

}  // namespace

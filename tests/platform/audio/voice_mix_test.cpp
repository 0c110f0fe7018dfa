/*
 * Checks that voices mixed together stay below full scale, and that channels are handed out,
 * replaced and given back as voices come and go. A VoiceMix is built from MixSettings; Acquire
 * puts a handle on a channel, and the levels LevelOf returns depend on the voices held at that
 * moment. The worst-case tests feed those levels to SDL's mixing routine and measure the samples
 * that come out, while the other mix tests read levels and channels directly. The settings tests
 * load a temporary audio.json and check defaults, values and error messages.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/mix_settings.hpp"
#include "platform/audio/voice_mix.hpp"
#include "platform/scenes/data_error.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using platform::MixSettings;
using platform::VoiceMix;

// SDL clamps a 16-bit sum to the sample range, so a sum that reaches this value may already have
// been clipped.
constexpr int kFullScale = 32767;

// Sums one buffer of full-scale square waves (the loudest a clip can be), one per busy channel, with
// SDL's own mixing routine at the levels the mix gives, and returns the largest sample of the sum.
int LoudestSum(const VoiceMix& mix) {
    constexpr int kSamples = 512;
    std::vector<std::int16_t> out(kSamples, 0);
    std::vector<std::int16_t> square(kSamples);
    // The sign flips every 16 samples, so a period is 32 samples and the buffer holds 16 whole
    // ones. Every voice plays this same wave in phase, so the peaks add up and never cancel.
    for (int i = 0; i < kSamples; ++i)
        square[static_cast<std::size_t>(i)] = (i / 16) % 2 == 0 ? 32767 : -32768;
    for (int c = 0; c < mix.channelCount(); ++c) {
        // A negative handle marks a channel with no voice on it, which must add nothing to the
        // sum.
        if (mix.HandleOn(c) < 0) continue;
        // SDL adds to what out already holds, so each pass piles one more voice on the sum. The
        // length is in bytes, 1024 for 512 samples.
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data()),
                           reinterpret_cast<const Uint8*>(square.data()), AUDIO_S16SYS,
                           kSamples * sizeof(std::int16_t), mix.LevelOf(c));
    }
    // Both signs count towards the peak: a sample of -32768 gives 32768, which fits an int but not
    // a 16-bit sample.
    int loudest = 0;
    for (std::int16_t s : out)
        loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
}

// The story also becomes the test's name, so each one must be unique and hold only letters, digits
// and spaces.
struct WorstCase {
    const char* story;
    int voices;
    float volume;
    bool loops;
};

class VoiceMixWorstCase : public ::testing::TestWithParam<WorstCase> {};

TEST_P(VoiceMixWorstCase, NeverReachesFullScale) {
    const WorstCase& w = GetParam();
    MixSettings settings;
    settings.masterGain = 1.0f;  // the gain alone would let one full-scale voice through untouched
    settings.ceiling = 0.9f;
    settings.voiceLimit = 12;
    VoiceMix mix(settings);
    int replaced = -1;
    // The handles differ, so each pass asks for a voice of its own. With 30 requests and a limit
    // of 12 the later ones have to replace earlier voices.
    for (int i = 0; i < w.voices; ++i)
        mix.Acquire(i, w.volume, 1.0f, w.loops, replaced);
    const int loudest = LoudestSum(mix);
    EXPECT_LT(loudest, kFullScale);
    // The ceiling is measured against 32768, the size of the wave's negative half: 0.9 allows a
    // peak of 29491.
    EXPECT_LE(loudest, static_cast<int>(settings.ceiling * 32768.0f));
}

INSTANTIATE_TEST_SUITE_P(Mixes, VoiceMixWorstCase,
                         ::testing::Values(WorstCase{"one voice", 1, 1.0f, false},
                                           WorstCase{"two voices", 2, 1.0f, false},
                                           WorstCase{"at the limit", 12, 1.0f, false},
                                           WorstCase{"past the limit", 30, 1.0f, false},
                                           WorstCase{"quiet voices", 12, 0.2f, false},
                                           WorstCase{"looping voices", 12, 1.0f, true}),
                         [](const auto& info) {
                             // GoogleTest takes no spaces in a parameter's name, so "one voice"
                             // becomes "one_voice".
                             std::string name = info.param.story;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(VoiceMix, MasterGainScalesAVoiceThatHasRoom) {
    MixSettings settings;
    settings.masterGain = 0.5f;
    settings.ceiling = 0.9f;
    VoiceMix mix(settings);
    int replaced = -1;
    const int c = mix.Acquire(7, 1.0f, 0.5f, false, replaced);
    EXPECT_EQ(mix.duck(), 1.0f);
    // Gain 0.5 times volume 1.0 gives half the full level. If the third argument scaled the level
    // too, a quarter would come out.
    EXPECT_EQ(mix.LevelOf(c), VoiceMix::kFullLevel / 2);
}

TEST(VoiceMix, VoicesTurnDownTogetherAndComeBackWhenOneEnds) {
    MixSettings settings;
    settings.masterGain = 0.8f;
    settings.ceiling = 0.9f;
    VoiceMix mix(settings);
    int replaced = -1;
    const int music = mix.Acquire(0, 0.5f, 0.8f, true, replaced);
    // The level with nothing else playing, kept to compare with once the other voices have come
    // and gone.
    const int alone = mix.LevelOf(music);
    const int shot = mix.Acquire(1, 1.0f, 0.9f, false, replaced);
    const int bite = mix.Acquire(2, 1.0f, 0.9f, false, replaced);
    EXPECT_LT(mix.duck(), 1.0f);
    EXPECT_LT(mix.LevelOf(music), alone);
    EXPECT_EQ(mix.LevelOf(shot), mix.LevelOf(bite));
    mix.Release(shot);
    mix.Release(bite);
    // The levels must be equal, not just close: ducking and coming back may leave no rounding
    // error behind.
    EXPECT_EQ(mix.LevelOf(music), alone);
    EXPECT_EQ(mix.ChannelOf(1), -1);
}

TEST(VoiceMix, ANewVoiceOverTheLimitReplacesTheOldestOneShot) {
    MixSettings settings;
    settings.voiceLimit = 3;
    VoiceMix mix(settings);
    int replaced = -1;
    mix.Acquire(10, 1.0f, 1.0f, true, replaced);  // music: never replaced
    mix.Acquire(11, 1.0f, 1.0f, false, replaced);
    mix.Acquire(12, 1.0f, 1.0f, false, replaced);
    EXPECT_EQ(replaced, -1);
    // The limit of 3 is reached. Handle 10 is the oldest but loops, so 11 is the oldest voice that
    // may go, and replaced tells the caller which handle lost its channel.
    const int channel = mix.Acquire(13, 1.0f, 1.0f, false, replaced);
    EXPECT_EQ(replaced, 11);
    EXPECT_EQ(mix.ChannelOf(11), -1);
    EXPECT_EQ(mix.ChannelOf(13), channel);
    // With 11 gone, 12 is now the oldest one-shot, although 13 may sit on the channel that 11 had.
    mix.Acquire(14, 1.0f, 1.0f, false, replaced);
    EXPECT_EQ(replaced, 12);
    EXPECT_NE(mix.ChannelOf(10), -1);
}

TEST(VoiceMix, WhenEveryChannelLoopsANewVoiceStaysSilent) {
    MixSettings settings;
    settings.voiceLimit = 2;
    VoiceMix mix(settings);
    int replaced = -1;
    mix.Acquire(1, 1.0f, 1.0f, true, replaced);
    mix.Acquire(2, 1.0f, 1.0f, true, replaced);
    // No one-shot is there to give way, so the request gets no channel and no handle is reported
    // as replaced.
    EXPECT_EQ(mix.Acquire(3, 1.0f, 1.0f, false, replaced), -1);
    EXPECT_EQ(replaced, -1);
}

TEST(MixSettings, ReadsTheFileAndKeepsDefaultsWithoutOne) {
    TempDataDir dir;
    // Nothing has been written to the directory yet, so this load finds no file and has to fall
    // back on the defaults.
    const MixSettings none = MixSettings::Load(dir.path() / "audio.json");
    EXPECT_EQ(none.voiceLimit, MixSettings{}.voiceLimit);
    dir.Write("audio.json", R"({"masterGain": 0.5, "ceiling": 0.8, "voiceLimit": 6})");
    const MixSettings read = MixSettings::Load(dir.path() / "audio.json");
    EXPECT_EQ(read.masterGain, 0.5f);
    EXPECT_EQ(read.ceiling, 0.8f);
    EXPECT_EQ(read.voiceLimit, 6);
}

TEST(MixSettings, BadValuesNameTheFileAndField) {
    // Besides values out of range, the cases cover a fraction, another version and an unknown key.
    // 4294967297 is 2^32 + 1: cut to 32 bits it would turn into 1 and pass as a limit.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"masterGain": 0})", "masterGain"},
        {R"({"ceiling": 1.5})", "ceiling"},
        {R"({"voiceLimit": 0})", "voiceLimit"},
        {R"({"voiceLimit": 2.5})", "voiceLimit"},
        {R"({"voiceLimit": 4294967297})", "voiceLimit"},
        {R"({"version": 2})", "version"},
        {R"({"loudness": 1})", "loudness"},
    };
    for (const auto& c : cases) {
        TempDataDir dir;
        dir.Write("audio.json", c.text);
        try {
            MixSettings::Load(dir.path() / "audio.json");
            // Reached only when Load did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const platform::DataError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("data/audio.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace

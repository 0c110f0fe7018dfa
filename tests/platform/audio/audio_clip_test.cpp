/*
 * Builds small FLAC and WAV files byte by byte, writes them to a temporary data folder and loads
 * them as clips through a World, to check the length, the chosen file and the message for a bad
 * one. The FLAC files are a header with no sound behind it, so a length can come only from what
 * the header states. In each test the folder is declared before the World that reads it and so
 * outlives it.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "support/temp_data_dir.hpp"

namespace {

// The head of a FLAC file: "fLaC" and a stream information block (rate, mono 16-bit, sample count).
std::string FlacHead(std::uint32_t rate, std::uint64_t samples, unsigned blockType = 0,
                     unsigned blockSize = 34) {
    std::string s = "fLaC";
    // The top bit marks the last metadata block and the other seven are its type, where 0 is the
    // stream information.
    s += static_cast<char>(0x80 | blockType);
    // The size is 24 bits, high byte first: 34 becomes 00 00 22 in hex. Another blockSize changes
    // only this statement; 34 bytes still follow.
    s += static_cast<char>(blockSize >> 16);
    s += static_cast<char>((blockSize >> 8) & 0xFF);
    s += static_cast<char>(blockSize & 0xFF);
    // Fields left at zero, such as the frame sizes and the checksum, mean "unknown" in FLAC.
    std::string info(34, '\0');
    info[0] = info[2] = 0x10;  // block sizes 4096
    // From the top: 20 bits of rate, 3 of channels less one (0 for mono), 5 of bits per sample
    // less one (15 for 16) and 36 of sample count. A larger rate or count would spill out of its
    // field.
    const std::uint64_t packed = (std::uint64_t{rate} << 44) | (std::uint64_t{15} << 36) | samples;
    for (int i = 0; i < 8; ++i)
        info[10 + i] = static_cast<char>((packed >> (56 - 8 * i)) & 0xFF);
    return s + info;
}

// A PCM WAV file's head and data: 16-bit mono at `rate`, `samples` of silence.
std::string Wav(std::uint32_t rate, std::uint32_t samples) {
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    };
    // Two bytes a sample. The RIFF size below leaves out its own first 8 bytes, so the 44-byte
    // head counts as 36: 11025 samples give 22050 bytes of data and a size of 22086.
    const std::uint32_t bytes = samples * 2;
    std::string s = "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16);
    // The explicit length of 4 keeps the zero bytes, at which a plain C string would end.
    s += std::string("\x01\x00\x01\x00", 4) + u32(rate) + u32(rate * 2) + std::string("\x02\x00\x10\x00", 4);
    return s + "data" + u32(bytes) + std::string(bytes, '\0');
}

// Gives the message of a DataError, or "no fault" if the clip loads, so that a wrongly accepted
// file shows up in the comparison. Other exceptions pass through.
std::string FaultOf(platform::World& world, const std::string& name) {
    try {
        world.assets().Get<platform::AudioClip>(name);
    } catch (const platform::DataError& e) {
        return e.what();
    }
    return "no fault";
}

TEST(AudioClipFiles, LengthComesFromTheFlacStreamInformationOrTheWavHeader) {
    TempDataDir data;
    data.Write("sounds/tune.flac", FlacHead(22050, 33075));
    data.Write("sounds/beep.wav", Wav(22050, 11025));
    // The two files differ in length, 1 second against half a second, so the length also tells
    // which one was read.
    data.Write("sounds/both.flac", FlacHead(22050, 22050));
    data.Write("sounds/both.wav", Wav(22050, 11025));
    platform::World world(data.path(), 1);
    const auto* tune = world.assets().Get<platform::AudioClip>("tune");
    // 33075 / 22050 is exactly 1.5, which a float holds without rounding, so an exact comparison
    // is right.
    EXPECT_EQ(tune->length, 1.5f);
    EXPECT_TRUE(tune->path.ends_with("tune.flac"));
    EXPECT_EQ(world.assets().Get<platform::AudioClip>("beep")->length, 0.5f);
    const auto* both = world.assets().Get<platform::AudioClip>("both");
    EXPECT_EQ(both->length, 1.0f) << "the FLAC file is the one played";
    EXPECT_TRUE(both->path.ends_with("both.flac"));
}

// The same sound as FLAC or WAV has the same length to the last bit, so a level plays out the same.
TEST(AudioClipFiles, FlacAndWavOfTheSameSoundHaveTheSameLength) {
    TempDataDir data;
    // Most of these do not divide into an exact float (1764 / 22050 is 0.08), so both readers must
    // round alike.
    const std::vector<std::uint32_t> counts{1, 1764, 5512, 30914 / 2, 882000, 907200};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        data.Write("sounds/f" + std::to_string(i) + ".flac", FlacHead(22050, counts[i]));
        data.Write("sounds/w" + std::to_string(i) + ".wav", Wav(22050, counts[i]));
    }
    platform::World world(data.path(), 1);
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_EQ(world.assets().Get<platform::AudioClip>("f" + std::to_string(i))->length,
                  world.assets().Get<platform::AudioClip>("w" + std::to_string(i))->length)
            << counts[i] << " samples";
}

TEST(AudioClipFiles, ADamagedOrMissingSoundIsRefusedWithItsFileNamed) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* fault;
    };
    // Each entry spoils one thing: "other" has only its marker swapped, "padding_first" has block
    // type 1, "odd_block" states 30 bytes instead of 34. A sample count of 0 is FLAC's way of
    // saying the length is unknown.
    const std::vector<Case> cases{
        {"short", "fLaC\x80", "data/sounds/short.flac: not a FLAC file"},
        {"other", "OggS" + FlacHead(22050, 10).substr(4), "data/sounds/other.flac: not a FLAC file"},
        {"padding_first", FlacHead(22050, 10, 1),
         "data/sounds/padding_first.flac: FLAC file without its stream information"},
        {"odd_block", FlacHead(22050, 10, 0, 30),
         "data/sounds/odd_block.flac: FLAC file without its stream information"},
        {"no_rate", FlacHead(0, 10), "data/sounds/no_rate.flac: FLAC file with a sample rate of 0"},
        {"no_length", FlacHead(22050, 0),
         "data/sounds/no_length.flac: FLAC file that does not say its length"},
    };
    TempDataDir data;
    for (const Case& c : cases)
        data.Write(std::string("sounds/") + c.name + ".flac", c.bytes);
    platform::World world(data.path(), 1);
    for (const Case& c : cases)
        EXPECT_EQ(FaultOf(world, c.name), c.fault);
    EXPECT_EQ(FaultOf(world, "nothing"), "data/sounds/nothing.flac: sound file not found (nor nothing.wav)");
}

}  // namespace

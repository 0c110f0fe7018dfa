/*
 * Finds a sound file by name and works out its length in seconds from the header alone, without
 * decoding any samples. LoadAsset tries FLAC first, then WAV, and hands the path to the matching
 * reader. The readers take a separate label for their errors, so a message shows the data/ name
 * and not the real path.
 */
#include "platform/audio/audio_clip.hpp"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

namespace {
// Built byte by byte, lowest first as WAV stores them, so the result does not depend on the
// machine's byte order.
std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
}  // namespace

float AudioClip::ReadWavLength(const std::string& file, const std::string& label) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw MissingFileError(label, "", "", "sound file not found");
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        throw DataError(label, "", "", "not a WAV file");
    std::uint32_t byteRate = 0;
    // Walks the chunks, each an 8-byte head (name, size) and its body, until the data chunk gives
    // the length. Running out of file ends the loop and falls to the error below.
    for (;;) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) break;
        const std::uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16))
                throw DataError(label, "", "", "damaged WAV format chunk");
            byteRate = U32(fmt + 8);
            (void)U16(fmt);
            // Skips what is left of the format chunk. Chunks are padded to an even length, so a
            // size of 17 leaves 1 byte and 1 of padding; without the padding the next head would
            // be read one byte off.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1u)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0) throw DataError(label, "", "", "WAV data before its format");
            // The body is not read: 176400 bytes at 88200 bytes a second give 2 seconds.
            return static_cast<float>(size) / static_cast<float>(byteRate);
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    throw DataError(label, "", "", "WAV file without data");
}

float AudioClip::ReadFlacLength(const std::string& file, const std::string& label) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw MissingFileError(label, "", "", "sound file not found");
    // "fLaC", then the first metadata block, which must be the 34-byte stream information.
    unsigned char head[8 + 34];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, "fLaC", 4) != 0)
        throw DataError(label, "", "", "not a FLAC file");
    // The top bit only marks the last metadata block, so it is masked off before the type is
    // compared.
    const unsigned blockType = head[4] & 0x7Fu;
    const std::uint32_t blockSize = (std::uint32_t{head[5]} << 16) | (std::uint32_t{head[6]} << 8) | head[7];
    if (blockType != 0 || blockSize != 34)
        throw DataError(label, "", "", "FLAC file without its stream information");
    const unsigned char* info = head + 8;
    // From byte 10: sample rate (20 bits), channels - 1 (3), bits - 1 (5), total samples (36).
    std::uint64_t packed = 0;
    for (int i = 10; i < 18; ++i)
        packed = (packed << 8) | info[i];
    // Below the rate lie 3 + 5 + 36 = 44 bits, so the shift leaves just its 20; the mask on the
    // next line keeps the low 36, the sample count.
    const auto rate = static_cast<std::uint32_t>(packed >> 44);
    const std::uint64_t samples = packed & ((std::uint64_t{1} << 36) - 1);
    if (rate == 0) throw DataError(label, "", "", "FLAC file with a sample rate of 0");
    if (samples == 0) throw DataError(label, "", "", "FLAC file that does not say its length");
    // In floats, as the WAV's bytes over bytes a second: the same sound gives the same length either way.
    return static_cast<float>(samples) / static_cast<float>(rate);
}

std::unique_ptr<AudioClip> AudioClip::LoadAsset(AssetLibrary& library, std::string_view name) {
    const std::string n(name);
    const std::string flacLabel = "data/sounds/" + n + ".flac";
    const std::string wavLabel = "data/sounds/" + n + ".wav";
    // The name must be a single path part; others are refused before the disk is looked at.
    if (n.empty() || n.find_first_of("/\\") != std::string::npos || n == "..")
        throw DataError(flacLabel, "", "", "not a valid sound name");
    auto clip = std::make_unique<AudioClip>();
    const std::filesystem::path folder = library.dataDir() / "sounds";
    // The path is set before each check, so on success clip->path is the very file whose length
    // was read.
    if (clip->path = (folder / (n + ".flac")).string(); CheckDataFile(clip->path, flacLabel)) {
        clip->length = ReadFlacLength(clip->path, flacLabel);
    } else if (clip->path = (folder / (n + ".wav")).string(); CheckDataFile(clip->path, wavLabel)) {
        clip->length = ReadWavLength(clip->path, wavLabel);
    } else {
        throw MissingFileError(flacLabel, "", "", "sound file not found (nor " + n + ".wav)");
    }
    return clip;
}

}  // namespace platform

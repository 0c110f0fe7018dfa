/*
 * Makes an AudioClip from a sound name: LoadAsset checks the name, builds the path and has
 * ReadWavLength work out the duration from the chunk headers. No samples are decoded; the clip
 * keeps the path and the length. Failures are thrown under the label data/sounds/NAME.wav, not the
 * real path.
 */
#include "platform/audio/audio_clip.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

namespace {
// Little-endian whatever the host's byte order: 44 AC 00 00 gives 44100. Each byte is widened
// before its shift, since p[3] << 24 as an int could run into the sign bit.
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
            // Chunks are padded to an even length, so an odd size skips one more byte. A format
            // chunk of 18 bytes has 2 left after the 16 read.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1u)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Zero means no format chunk has come yet, or one with a zero rate; the division below
            // needs a real rate.
            if (byteRate == 0) throw DataError(label, "", "", "WAV data before its format");
            // 88200 bytes at 44100 bytes a second last 2 seconds.
            return static_cast<float>(size) / static_cast<float>(byteRate);
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    throw DataError(label, "", "", "WAV file without data");
}

std::unique_ptr<AudioClip> AudioClip::LoadAsset(AssetLibrary& library, std::string_view name) {
    const std::string n(name);
    const std::string label = "data/sounds/" + n + ".wav";
    // Separators are refused so that the name stays a single file in the sounds folder.
    if (n.empty() || n.find_first_of("/\\") != std::string::npos || n == "..")
        throw DataError(label, "", "", "not a valid sound name");
    auto clip = std::make_unique<AudioClip>();
    clip->path = (library.dataDir() / "sounds" / (n + ".wav")).string();
    if (!CheckDataFile(clip->path, label)) throw MissingFileError(label, "", "", "sound file not found");
    clip->length = ReadWavLength(clip->path, label);
    return clip;
}

}  // namespace platform

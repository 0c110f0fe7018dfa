#pragma once
#include <filesystem>

namespace platform {

// How the sound output mixes, read from data/audio.json when the mixer opens. The sum of all voices is
// kept below `ceiling` of full scale: every voice is scaled by `masterGain`, and when the voices that
// sound together could add up past the ceiling (their clips' peaks times their volumes), all of them are
// turned down together until they cannot. At most `voiceLimit` voices sound at once.
struct MixSettings {
    float masterGain = 0.8f;  // 0..1, applied to every voice
    float ceiling = 0.9f;     // 0..1 of full scale, the highest the sum may reach
    int voiceLimit = 12;      // voices sounding at once, 1..64; a new one replaces the oldest one-shot

    // Reads the file; a missing file keeps the defaults. Throws DataError naming the file and field.
    static MixSettings Load(const std::filesystem::path& file);
};

}  // namespace platform

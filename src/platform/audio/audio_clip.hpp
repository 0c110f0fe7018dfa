#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/scenes/asset_library.hpp"

namespace platform {

// A sound from data/sounds/NAME.flac (lossless and about a third smaller, which the web page's
// download feels), or NAME.wav when there is no FLAC file. Its length, read from the file's header,
// drives the play state in every back end, so headless runs behave like the window.
class AudioClip : public Asset {
  public:
    float length = 0.0f;  // seconds
    std::string path;     // the sound file

    static std::unique_ptr<AudioClip> LoadAsset(AssetLibrary& library, std::string_view name);
    // Length in seconds of a PCM WAV file, or of a FLAC file (from its stream information); throws
    // DataError naming `label` when the file is not one or does not say its length.
    static float ReadWavLength(const std::string& file, const std::string& label);
    static float ReadFlacLength(const std::string& file, const std::string& label);
};

}  // namespace platform

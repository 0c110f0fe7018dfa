#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/scenes/asset_library.hpp"

namespace platform {

// A sound from data/sounds/NAME.wav. Its length drives the play state in every back end, so headless
// runs behave like the window.
class AudioClip : public Asset {
  public:
    float length = 0.0f;  // seconds
    std::string path;     // the WAV file

    static std::unique_ptr<AudioClip> LoadAsset(AssetLibrary& library, std::string_view name);
    // Length of a PCM WAV file in seconds; throws DataError naming the file when it is not one.
    static float ReadWavLength(const std::string& file, const std::string& label);
};

}  // namespace platform

#pragma once
#include <filesystem>

namespace platform {

// How the advertising stand-in answers. Read from data/ads.json ({"loadDelay": 1.0, "fill": true}) when
// the world's ads start, or set by the application or a test on AdsSystem::settings().
struct AdsSettings {
    float loadDelay = 1.0f;       // seconds of unscaled time from a load request to its result
    bool fill = true;             // false: every load fails for want of an ad
    bool pauseWhileShown = true;  // the SDK's option; MobileAds::SetPauseWhileShown changes it

    // Reads the file; a missing file keeps the defaults. Throws DataError naming the file and field.
    static AdsSettings Load(const std::filesystem::path& file);
};

}  // namespace platform

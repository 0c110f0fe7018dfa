#pragma once
#include <filesystem>

namespace platform {

// How the advertising stand-in answers and shows. Read from data/ads.json ({"loadDelay": 1.0, "fill": true,
// "placeholder": false}) when
// the world's ads start, or set by the application or a test on AdsSystem::settings().
struct AdsSettings {
    float loadDelay = 1.0f;       // seconds of unscaled time from a load request to its result
    bool fill = true;             // false: every load fails for want of an ad
    bool pauseWhileShown = true;  // the SDK's option; MobileAds::SetPauseWhileShown changes it
    // Draw the stand-in's pictures (a banner strip, a full-screen interstitial), to see where real ads
    // would go. Off, as on the desktop by default, nothing is drawn and a shown interstitial closes at
    // once; every call still happens and is traced. On, the screens lay out above a shown banner.
    bool placeholder = false;

    // Reads the file; a missing file keeps the defaults. Throws DataError naming the file and field.
    static AdsSettings Load(const std::filesystem::path& file);
};

}  // namespace platform

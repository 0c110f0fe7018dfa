#include "platform/ads/ads_settings.hpp"

#include "platform/core/describe.hpp"
#include "platform/scenes/shared_file.hpp"

namespace platform {

EVAC_DESCRIBE(AdsSettings) {
    // A day at most: a longer wait is a typing slip, not a test of a slow network.
    c.field("loadDelay", &AdsSettings::loadDelay).range(0.0, 86400.0);
    c.field("fill", &AdsSettings::fill);
    c.field("pauseWhileShown", &AdsSettings::pauseWhileShown);
    c.field("placeholder", &AdsSettings::placeholder);
}

AdsSettings AdsSettings::Load(const std::filesystem::path& file) {
    AdsSettings settings;
    SharedFile(file).ReadInto(typeid(AdsSettings), &settings);
    return settings;
}

}  // namespace platform

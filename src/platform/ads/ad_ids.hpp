#pragma once
#include <string_view>

namespace platform {

// The advertising identifiers: account settings given to the build (CMake cache variables
// EVAC_AD_APP_ID, EVAC_AD_UNIT_INTERSTITIAL, EVAC_AD_UNIT_BANNER), never written in code.
struct AdIds {
    static constexpr std::string_view app = EVAC_AD_APP_ID;
    static constexpr std::string_view interstitial = EVAC_AD_UNIT_INTERSTITIAL;
    static constexpr std::string_view banner = EVAC_AD_UNIT_BANNER;
};

}  // namespace platform

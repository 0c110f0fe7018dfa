/*
 * Draws the world's ads from the interface hook through AdsSystem; a world without that system
 * draws nothing.
 */
#include "platform/ads/ad_overlay.hpp"

#include "platform/ads/ads_system.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"

namespace platform {

EVAC_DESCRIBE(AdOverlay) {
    c.order(AdOverlay::kExecutionOrder);
}

void AdOverlay::OnDrawGui() {
    if (auto* ads = world().system<AdsSystem>()) ads->DrawToOutput();
}

}  // namespace platform

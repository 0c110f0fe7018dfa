/*
 * Routes the static calls to the AdsSystem of a world. The overloads without a World argument do
 * nothing when there is no current world, and the call is not kept for a later one.
 */
#include "platform/ads/mobile_ads.hpp"

#include "platform/ads/ads_system.hpp"
#include "platform/core/world.hpp"

namespace platform {

void MobileAds::Initialize(std::string_view appId) {
    if (World* world = World::Current()) Initialize(*world, appId);
}

void MobileAds::Initialize(World& world, std::string_view appId) {
    AdsSystem::Of(world).Initialize(appId);
}

void MobileAds::SetPauseWhileShown(bool pause) {
    if (World* world = World::Current()) SetPauseWhileShown(*world, pause);
}

void MobileAds::SetPauseWhileShown(World& world, bool pause) {
    AdsSystem::Of(world).SetPauseWhileShown(pause);
}

}  // namespace platform

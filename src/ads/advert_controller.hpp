#pragma once
#include <memory>

#include "platform/ads/banner_view.hpp"
#include "platform/ads/interstitial_ad.hpp"
#include "platform/core/component.hpp"
#include "platform/core/system.hpp"

namespace platform {
class World;
}

// The world's current banner and interstitial (each absent until requested).
struct AdvertViews final : platform::System {
    static AdvertViews& Of(platform::World& world);

    std::unique_ptr<platform::BannerView> bannerView;
    std::unique_ptr<platform::InterstitialAd> interstitial;
};

// The game's advertisements: a banner at the bottom of the screen from each level end until the next
// level loads or the main menu opens, and an interstitial after winning the third, sixth and ninth level
// when one has loaded by then. The current banner and interstitial belong to the world (AdvertViews), so
// every caller uses the class-wide operations with the world and no reference. The identifiers are build
// settings (platform::AdIds).
//
// By name (any instance, also an unattached one, serves): "RequestInterstitial", "ShowInterstitial",
// "ShowBanner", "HideBanner".
class AdvertController : public platform::Component {
  public:
    // Destroys the interstitial there is and loads a new one with an empty request.
    static void RequestInterstitial(platform::World& world);
    // Shows the interstitial if it has loaded; otherwise (none requested, still loading, failed, shown
    // already) does nothing and asks for nothing.
    static void ShowInterstitial(platform::World& world);
    static void ShowBanner(platform::World& world);
    // Forgets the banner there is, destroying it; nothing without one.
    static void HideBanner(platform::World& world);

    // Pause while a full-screen ad covers the game, initialise the SDK, request an interstitial.
    void OnStart() override;

  private:
    static void RequestBanner(platform::World& world);
};

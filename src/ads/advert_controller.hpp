#pragma once
#include <memory>

#include "platform/ads/banner_view.hpp"
#include "platform/ads/interstitial_ad.hpp"
#include "platform/core/component.hpp"

// The game's advertisements: a banner at the bottom of the screen from each level end until the next
// level loads or the main menu opens, and an interstitial after winning the third, sixth and ninth level
// when one has loaded by then. The current banner and interstitial are class-wide, so every caller uses
// the class-wide operations without a reference. The identifiers are build settings (platform::AdIds).
//
// By name (any instance, also an unattached one, serves): "RequestInterstitial", "ShowInterstitial",
// "ShowBanner", "HideBanner".
class advertController : public platform::Component {
  public:
    static inline std::unique_ptr<platform::BannerView> bannerView;
    static inline std::unique_ptr<platform::InterstitialAd> interstitial;

    // Destroys the interstitial there is and loads a new one with an empty request.
    static void RequestInterstitial();
    // Shows the interstitial if it has loaded; otherwise (none requested, still loading, failed, shown
    // already) does nothing and asks for nothing.
    static void ShowInterstitial();
    static void ShowBanner();
    // Forgets the banner there is, destroying it; nothing without one.
    static void HideBanner();

    // Pause while a full-screen ad covers the game, initialise the SDK, request an interstitial.
    void OnStart() override;

  private:
    static void RequestBanner();
};

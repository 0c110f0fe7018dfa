/*
 * Holds at most one banner and one interstitial in class-wide pointers, and makes a fresh ad
 * object for each request. OnStart sets up the SDK and requests the first interstitial, which a
 * later ShowInterstitial presents if it has loaded. Showing does not request a successor; that
 * takes another RequestInterstitial.
 */
#include "ads/advert_controller.hpp"

#include <string>

#include "platform/ads/ad_ids.hpp"
#include "platform/ads/ad_request.hpp"
#include "platform/ads/banner_view.hpp"
#include "platform/ads/interstitial_ad.hpp"
#include "platform/ads/mobile_ads.hpp"
#include "platform/core/describe.hpp"

EVAC_DESCRIBE(advertController) {
    c.op("RequestInterstitial", &advertController::RequestInterstitial);
    c.op("ShowInterstitial", &advertController::ShowInterstitial);
    c.op("ShowBanner", &advertController::ShowBanner);
    c.op("HideBanner", &advertController::HideBanner);
}

void advertController::OnStart() {
    // The pause setting and the initialisation come before the first request, so that the ad is
    // loaded by an SDK already set up.
    platform::MobileAds::SetPauseWhileShown(true);
    platform::MobileAds::Initialize(platform::AdIds::app);
    RequestInterstitial();
}

void advertController::RequestInterstitial() {
    // Destroy is called while the old object is still held; the assignment below then frees it.
    if (interstitial) interstitial->Destroy();
    interstitial = std::make_unique<platform::InterstitialAd>(std::string(platform::AdIds::interstitial));
    interstitial->LoadAd(platform::AdRequest::Builder().Build());
}

void advertController::ShowInterstitial() {
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void advertController::ShowBanner() {
    RequestBanner();
}

void advertController::RequestBanner() {
    // A repeated ShowBanner replaces the banner instead of stacking a second one over it.
    if (bannerView) bannerView->Destroy();
    bannerView = std::make_unique<platform::BannerView>(
        std::string(platform::AdIds::banner), platform::AdSize::FullWidth(), platform::AdPosition::Bottom);
    bannerView->LoadAd(platform::AdRequest::Builder().Build());
}

void advertController::HideBanner() {
    if (!bannerView) return;
    bannerView->Destroy();
    // Emptying the pointer makes a second HideBanner do nothing and keeps RequestBanner from
    // destroying the same banner twice.
    bannerView.reset();
}

/*
 * Keeps one banner slot and one interstitial slot per world, both held in AdvertViews, and refills
 * a slot by destroying the old ad before building and loading the next. Each operation first
 * fetches that shared record through AdvertViews::Of, which adds it to the world on first use.
 * Showing an interstitial or hiding a banner before any request therefore finds a null pointer and
 * does nothing, while ShowBanner always builds a fresh banner.
 */
#include "ads/advert_controller.hpp"

#include <string>

#include "platform/ads/ad_ids.hpp"
#include "platform/ads/ad_request.hpp"
#include "platform/ads/banner_view.hpp"
#include "platform/ads/interstitial_ad.hpp"
#include "platform/ads/mobile_ads.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(AdvertController) {
    c.op("RequestInterstitial", &AdvertController::RequestInterstitial);
    c.op("ShowInterstitial", &AdvertController::ShowInterstitial);
    c.op("ShowBanner", &AdvertController::ShowBanner);
    c.op("HideBanner", &AdvertController::HideBanner);
}

AdvertViews& AdvertViews::Of(platform::World& world) {
    if (auto* views = world.system<AdvertViews>()) return *views;
    return *world.AddSystem(std::make_unique<AdvertViews>());
}

void AdvertController::OnStart() {
    platform::MobileAds::SetPauseWhileShown(true);
    platform::MobileAds::Initialize(platform::AdIds::app);
    RequestInterstitial(world());
}

void AdvertController::RequestInterstitial(platform::World& world) {
    AdvertViews& views = AdvertViews::Of(world);
    // Destroy() has to run while the pointer still holds the old ad, because the assignment below
    // frees that object.
    if (views.interstitial) views.interstitial->Destroy();
    views.interstitial =
        std::make_unique<platform::InterstitialAd>(std::string(platform::AdIds::interstitial));
    views.interstitial->LoadAd(platform::AdRequest::Builder().Build());
}

void AdvertController::ShowInterstitial(platform::World& world) {
    AdvertViews& views = AdvertViews::Of(world);
    // The ad stays in its slot after being shown, until the next RequestInterstitial replaces it.
    if (views.interstitial && views.interstitial->IsLoaded()) views.interstitial->Show();
}

void AdvertController::ShowBanner(platform::World& world) {
    RequestBanner(world);
}

void AdvertController::RequestBanner(platform::World& world) {
    AdvertViews& views = AdvertViews::Of(world);
    if (views.bannerView) views.bannerView->Destroy();
    views.bannerView = std::make_unique<platform::BannerView>(
        std::string(platform::AdIds::banner), platform::AdSize::FullWidth(), platform::AdPosition::Bottom);
    views.bannerView->LoadAd(platform::AdRequest::Builder().Build());
}

void AdvertController::HideBanner(platform::World& world) {
    AdvertViews& views = AdvertViews::Of(world);
    if (!views.bannerView) return;
    views.bannerView->Destroy();
    // Leaves the slot null, so a second HideBanner returns early and the next RequestBanner does
    // not destroy the same view twice.
    views.bannerView.reset();
}

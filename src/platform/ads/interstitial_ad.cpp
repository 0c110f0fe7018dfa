/*
 * Passes an interstitial handle's calls on to the AdsSystem of its world through a shared AdSlot,
 * whose state also answers IsLoaded(). With a null `slot_->system`, loading, showing, closing and
 * destroying do nothing.
 */
#include "platform/ads/interstitial_ad.hpp"

#include "platform/ads/ads_system.hpp"
#include "platform/core/world.hpp"

namespace platform {

namespace {
std::shared_ptr<AdSlot> MakeSlot(World* world, std::string unitId) {
    if (!world) {
        auto orphan = std::make_shared<AdSlot>();
        orphan->unitId = std::move(unitId);
        // The destroyed state keeps IsLoaded() false for a handle made without a world.
        orphan->state = AdState::destroyed;
        return orphan;
    }
    return AdsSystem::Of(*world).Create(AdKind::interstitial, std::move(unitId), {}, AdPosition::Bottom);
}
}  // namespace

InterstitialAd::InterstitialAd(std::string adUnitId)
    : slot_(MakeSlot(World::Current(), std::move(adUnitId))) {}

InterstitialAd::InterstitialAd(World& world, std::string adUnitId)
    : slot_(MakeSlot(&world, std::move(adUnitId))) {}

InterstitialAd::~InterstitialAd() {
    if (slot_->system) slot_->system->Release(*slot_);
}

void InterstitialAd::LoadAd(const AdRequest&) {
    if (slot_->system) slot_->system->Load(*slot_);
}

bool InterstitialAd::IsLoaded() const {
    return slot_->state == AdState::loaded;
}

void InterstitialAd::Show() {
    if (slot_->system) slot_->system->Show(*slot_);
}

void InterstitialAd::Close() {
    // AdsSystem::Close() takes no slot and ends whichever interstitial is shown, so the state test
    // keeps this handle from closing another handle's ad.
    if (slot_->system && slot_->state == AdState::showing) slot_->system->Close();
}

void InterstitialAd::Destroy() {
    if (slot_->system) slot_->system->Destroy(*slot_);
}

}  // namespace platform

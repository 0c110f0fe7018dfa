/*
 * Forwards a banner handle's calls to the AdsSystem of its world through a shared AdSlot. Each
 * forwarding method tests `slot_->system` first and does nothing when it is null.
 */
#include "platform/ads/banner_view.hpp"

#include "platform/ads/ads_system.hpp"
#include "platform/core/world.hpp"

namespace platform {

namespace {
std::shared_ptr<AdSlot> MakeSlot(World* world, std::string unitId, AdSize size, AdPosition position) {
    // Without a world the handle still gets a slot, marked destroyed, so state(), events() and
    // adUnitId() can read through slot_ and isShown() stays false.
    if (!world) {
        auto orphan = std::make_shared<AdSlot>();
        orphan->kind = AdKind::banner;
        orphan->unitId = std::move(unitId);
        orphan->state = AdState::destroyed;
        return orphan;
    }
    return AdsSystem::Of(*world).Create(AdKind::banner, std::move(unitId), size, position);
}
}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : slot_(MakeSlot(World::Current(), std::move(adUnitId), size, position)) {}

BannerView::BannerView(World& world, std::string adUnitId, AdSize size, AdPosition position)
    : slot_(MakeSlot(&world, std::move(adUnitId), size, position)) {}

BannerView::~BannerView() {
    if (slot_->system) slot_->system->Release(*slot_);
}

void BannerView::LoadAd(const AdRequest&) {
    if (slot_->system) slot_->system->Load(*slot_);
}

void BannerView::Destroy() {
    if (slot_->system) slot_->system->Destroy(*slot_);
}

std::optional<ScreenRect> BannerView::rect() const {
    // The strip is worked out anew on each call for the present output, so a kept result can go
    // stale when the output changes size.
    if (!slot_->system || !isShown()) return std::nullopt;
    return slot_->system->RectOf(*slot_);
}

}  // namespace platform

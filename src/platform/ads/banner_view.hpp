#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_request.hpp"
#include "platform/ads/ad_size.hpp"
#include "platform/ads/ad_slot.hpp"
#include "platform/render/draw_list.hpp"

namespace platform {

class World;

// A banner for one ad unit, shown in its strip (AdSize::FullWidth() at AdPosition::Bottom in the game)
// from the moment its ad has loaded until it is destroyed. A handle may outlive its world; then it does
// nothing.
class BannerView {
  public:
    // For the current world (World::Current()), or the given one.
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    BannerView(World& world, std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Destroy();

    // Loaded, so on the output.
    bool isShown() const { return slot_->state == AdState::loaded; }
    // The strip it takes on the output while shown (output pixels, y down).
    std::optional<ScreenRect> rect() const;

    AdState state() const { return slot_->state; }
    AdEvents& events() { return slot_->events; }
    const std::string& adUnitId() const { return slot_->unitId; }

  private:
    std::shared_ptr<AdSlot> slot_;
};

}  // namespace platform

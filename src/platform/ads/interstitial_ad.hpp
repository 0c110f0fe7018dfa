#pragma once
#include <memory>
#include <string>

#include "platform/ads/ad_request.hpp"
#include "platform/ads/ad_slot.hpp"

namespace platform {

class World;

// A full-screen ad for one ad unit: load it, ask whether it has loaded, show it once, destroy it.
// Results arrive between frames (see AdsSystem). A handle may outlive its world; then it does nothing.
class InterstitialAd {
  public:
    // For the current world (World::Current()), or the given one.
    explicit InterstitialAd(std::string adUnitId);
    InterstitialAd(World& world, std::string adUnitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void LoadAd(const AdRequest& request);
    // Loaded and not yet shown.
    bool IsLoaded() const;
    // Covers the output until closed; does nothing unless IsLoaded().
    void Show();
    // The close control: ends the show (the UI's pointer or a script may call it).
    void Close();
    void Destroy();

    AdState state() const { return slot_->state; }
    AdEvents& events() { return slot_->events; }
    const std::string& adUnitId() const { return slot_->unitId; }

  private:
    std::shared_ptr<AdSlot> slot_;
};

}  // namespace platform

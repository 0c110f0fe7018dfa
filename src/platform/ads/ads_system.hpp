#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_slot.hpp"
#include "platform/ads/ads_settings.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/system.hpp"
#include "platform/input/pointer.hpp"
#include "platform/render/draw_list.hpp"

namespace platform {

class GameObject;
class World;

// The advertising SDK stand-in of one world: answers loads after AdsSettings::loadDelay of unscaled
// time (or fails them), shows interstitials full screen with a close control and banners in a strip,
// and writes every call to the trace as `ad {kind, action}` (kind: sdk, interstitial, banner; action:
// initialize, load, loaded, failed, show, close, destroy; a call that does nothing adds "ok": false).
//
// BeginFrame: answers the loads that are due, in request order, and closes a shown interstitial whose
// close control was clicked (pointer down and up on it, from the world's Input). While an interstitial
// is shown with the pause option set, the time scale is 0; closing it puts the earlier value back.
// Drawing (only with AdsSettings::placeholder): a platform object "AdOverlay", kept across scene loads,
// adds the pictures from its drawing hook, after every other drawing hook, so ads lie over the whole
// interface; the screens lay out above a banner at the bottom, so it covers none of their controls.
class AdsSystem : public System {
  public:
    // The world's ads, added when there is none yet; settings from data/ads.json (a damaged file is
    // logged and the defaults are used).
    static AdsSystem& Of(World& world);
    explicit AdsSystem(World& world);
    ~AdsSystem() override;
    AdsSystem(const AdsSystem&) = delete;
    AdsSystem& operator=(const AdsSystem&) = delete;

    AdsSettings& settings() { return settings_; }

    void Initialize(std::string_view appId);
    bool initialized() const { return initialized_; }
    const std::string& appId() const { return appId_; }
    void SetPauseWhileShown(bool pause);

    // --- used by InterstitialAd and BannerView ---------------------------------------------------
    std::shared_ptr<AdSlot> Create(AdKind kind, std::string unitId, AdSize size, AdPosition position);
    // Starts a load; its answer comes at the first BeginFrame at or after now + loadDelay. A load
    // before Initialize fails at once.
    void Load(AdSlot& slot);
    // Shows a loaded interstitial; false (and nothing shown) otherwise or while another one is shown.
    bool Show(AdSlot& slot);
    // Closes the interstitial being shown; false when none is.
    bool Close();
    void Destroy(AdSlot& slot);
    // A handle let go without Destroy: the ad goes away without a trace line.
    void Release(AdSlot& slot);

    // --- what is on the output -------------------------------------------------------------------
    // An interstitial covers the output: the interface underneath should take no pointer events.
    bool coversScreen() const { return shown_ != nullptr; }
    // Output pixels (y down) of the close control of the shown interstitial, and of the shown banner.
    std::optional<ScreenRect> closeRect() const;
    std::optional<ScreenRect> bannerRect() const;
    // Where a banner's strip is on the present output.
    ScreenRect RectOf(const AdSlot& banner) const;
    static ScreenRect CloseRect(int width, int height);
    static ScreenRect BannerRect(const AdSize& size, AdPosition position, int width, int height);
    // Appends the shown ads' pictures for an output of width x height pixels.
    void Draw(DrawList& out, int width, int height) const;
    // The drawing hook's entry: draws into the render system's list.
    void DrawToOutput();

    void BeginFrame(World& world) override;

  private:
    void Emit(AdKind kind, std::string_view action, bool ok = true, std::string_view reason = {});
    void EmitSdk(std::string_view action);
    void Answer(AdSlot& slot);
    void CloseShown(bool trace);
    void EnsureOverlay();
    void HandlePointer();
    // The interface lays out above a drawn banner at the bottom (UiSystem::setBottomInset).
    void ReserveBannerStrip();
    void OutputSize(int& width, int& height) const;
    const AdSlot* ShownBanner() const;

    World* world_;
    AdsSettings settings_;
    bool initialized_ = false;
    std::string appId_;
    std::vector<std::shared_ptr<AdSlot>> slots_;  // in creation order
    AdSlot* shown_ = nullptr;                     // the interstitial on the screen
    bool pausedGame_ = false;
    float savedTimeScale_ = 1.0f;
    std::optional<PointerId> closePressed_;
    Ref<GameObject> overlay_;
};

}  // namespace platform

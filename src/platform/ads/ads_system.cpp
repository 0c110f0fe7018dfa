/*
 * Simulates an ad service for one world, with slots shared between the game's handles and this
 * system. Load only records when the answer is due; BeginFrame later calls Answer, which sets the
 * state and runs the handler. Show and CloseShown bracket an interstitial, saving and restoring
 * the time scale, and shown_ marks the one on screen. Banners have no show step: ShownBanner finds
 * a loaded one. Handlers may call back into the system, so state is settled before they run.
 */
#include "platform/ads/ads_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ads/ad_overlay.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {

namespace {
// A load due within this of the frame's start is answered in that frame, so that a delay of a whole
// number of fixed frames is not lost to rounding.
constexpr double kDueTolerance = 1e-6;  // seconds

constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;  // output pixels without a render system
constexpr float kCloseSize = 64.0f, kCloseMargin = 16.0f;  // pixels

const char* KindName(AdKind kind) {
    return kind == AdKind::interstitial ? "interstitial" : "banner";
}
}  // namespace

AdsSystem& AdsSystem::Of(World& world) {
    if (auto* s = world.system<AdsSystem>()) return *s;
    return *world.AddSystem(std::make_unique<AdsSystem>(world));
}

// Settings are assigned only if the whole load succeeds, so a DataError leaves the defaults and
// the world still starts.
AdsSystem::AdsSystem(World& world) : world_(&world) {
    try {
        settings_ = AdsSettings::Load(world.dataDir() / "ads.json");
    } catch (const DataError& e) {
        Log::Error(e.what());
    }
    slots_.reserve(8);
}

// Handles share ownership of the slots and may live longer, so their pointer back to this system
// must be cleared.
AdsSystem::~AdsSystem() {
    for (auto& slot : slots_)
        slot->system = nullptr;
}

void AdsSystem::EmitSdk(std::string_view action) {
    if (world_->trace().enabled()) world_->trace().Emit("ad", {{"kind", "sdk"}, {"action", action}});
}

// The ok flag marks calls that did nothing. A failed load is a real result, so it is emitted with
// ok true and a reason instead.
void AdsSystem::Emit(AdKind kind, std::string_view action, bool ok, std::string_view reason) {
    if (!world_->trace().enabled()) return;
    nlohmann::json fields{{"kind", KindName(kind)}, {"action", action}};
    if (!ok) fields["ok"] = false;
    if (!reason.empty()) fields["reason"] = reason;
    world_->trace().Emit("ad", std::move(fields));
}

// Loads that failed before this call are not retried; the game must load again.
void AdsSystem::Initialize(std::string_view appId) {
    appId_ = std::string(appId);
    initialized_ = true;
    EmitSdk("initialize");
}

// Show reads the option once, so a change made while an ad is up applies from the next one.
void AdsSystem::SetPauseWhileShown(bool pause) {
    settings_.pauseWhileShown = pause;
}

std::shared_ptr<AdSlot> AdsSystem::Create(AdKind kind, std::string unitId, AdSize size, AdPosition position) {
    auto slot = std::make_shared<AdSlot>();
    slot->kind = kind;
    slot->unitId = std::move(unitId);
    slot->size = size;
    slot->position = position;
    slot->system = this;
    slots_.push_back(slot);
    return slot;
}

void AdsSystem::Load(AdSlot& slot) {
    // Reloading the ad on screen ends its show first, which puts the time scale back before the
    // state is overwritten.
    if (&slot == shown_) CloseShown(true);
    Emit(slot.kind, "load");
    if (!initialized_) {
        // This failure is reported from inside the Load call, not at a later frame.
        slot.state = AdState::failed;
        Emit(slot.kind, "failed", true, "the SDK is not initialised");
        if (slot.events.failed) slot.events.failed("the SDK is not initialised");
        return;
    }
    // A loaded banner leaves the output here and returns only when the new load succeeds.
    slot.state = AdState::loading;
    // The outcome is fixed at request time, so changing the setting later does not affect a
    // pending load.
    slot.fill = settings_.fill;
    // Unscaled time keeps running while an ad holds the time scale at 0. Requested at 10.0 with a
    // delay of 1.0, the answer is due at 11.0; a negative delay counts as 0.
    slot.due = world_->time().unscaledTime + static_cast<double>(std::max(0.0f, settings_.loadDelay));
}

void AdsSystem::Answer(AdSlot& slot) {
    if (slot.fill) {
        slot.state = AdState::loaded;
        Emit(slot.kind, "loaded");
        if (slot.kind == AdKind::banner) EnsureOverlay();
        if (slot.events.loaded) slot.events.loaded();
    } else {
        slot.state = AdState::failed;
        Emit(slot.kind, "failed", true, "no fill");
        if (slot.events.failed) slot.events.failed("no fill");
    }
}

bool AdsSystem::Show(AdSlot& slot) {
    const bool ok = slot.kind == AdKind::interstitial && slot.state == AdState::loaded && !shown_;
    Emit(slot.kind, "show", ok);
    if (!ok) return false;
    slot.state = AdState::showing;
    shown_ = &slot;
    closePressed_.reset();
    if (settings_.pauseWhileShown) {
        // The old scale must be read before it is zeroed, and pausedGame_ remembers that this show
        // did so, whatever the option says at closing time.
        savedTimeScale_ = world_->time().timeScale;
        world_->time().timeScale = 0.0f;
        pausedGame_ = true;
    }
    EnsureOverlay();
    // The handler may already close this ad, which is why shown_ is compared again below before
    // closing it.
    if (slot.events.opened) slot.events.opened();
    // Nothing drawn, nothing to close by hand: it is over as soon as it began.
    if (!settings_.placeholder && shown_ == &slot) CloseShown(true);
    return true;
}

// Requires shown_ to be set. It is cleared and the time scale restored before the closed handler
// runs, so that handler can show another ad. With trace false only the trace line is left out; the
// handler still runs.
void AdsSystem::CloseShown(bool trace) {
    AdSlot* slot = shown_;
    shown_ = nullptr;
    closePressed_.reset();
    slot->state = AdState::used;
    if (pausedGame_) {
        world_->time().timeScale = savedTimeScale_;
        pausedGame_ = false;
    }
    if (trace) Emit(slot->kind, "close");
    if (slot->events.closed) slot->events.closed();
}

bool AdsSystem::Close() {
    if (!shown_) {
        Emit(AdKind::interstitial, "close", false);
        return false;
    }
    CloseShown(true);
    return true;
}

// Closes with a trace line first, so that Release finds nothing left to close.
void AdsSystem::Destroy(AdSlot& slot) {
    if (&slot == shown_) CloseShown(true);
    Emit(slot.kind, "destroy");
    Release(slot);
}

// Erasing drops the list's share of the slot, so a caller that uses the slot afterwards must hold
// its own.
void AdsSystem::Release(AdSlot& slot) {
    if (&slot == shown_) CloseShown(false);
    slot.state = AdState::destroyed;
    slot.system = nullptr;
    std::erase_if(slots_, [&slot](const std::shared_ptr<AdSlot>& s) { return s.get() == &slot; });
}

// --- the frame -----------------------------------------------------------------------------------

void AdsSystem::BeginFrame(World& world) {
    // Input comes before the answers: a load started by a closed handler with no delay is answered
    // in this same frame.
    HandlePointer();
    ReserveBannerStrip();
    const double now = world.time().unscaledTime;
    // An answer's handler may load, destroy or create ads: walk by index over what was there.
    const std::size_t n = slots_.size();
    // The count taken beforehand bounds the walk when handlers add slots, and the size test when
    // they remove some.
    for (std::size_t i = 0; i < n && i < slots_.size(); ++i) {
        // The copied pointer keeps the slot alive if its own handler releases it.
        std::shared_ptr<AdSlot> slot = slots_[i];
        if (slot->state == AdState::loading && slot->due <= now + kDueTolerance) Answer(*slot);
    }
}

void AdsSystem::HandlePointer() {
    if (!shown_) return;
    const Input* input = world_->system<Input>();
    if (!input) return;
    const ScreenRect close = *closeRect();
    for (const PointerEvent& e : input->pointerEvents()) {
        const bool inside = close.Contains(e.position.x, e.position.y);
        if (e.kind == PointerEvent::Kind::down) {
            // A click needs the same pointer to go down and up on the control; a press elsewhere
            // forgets the earlier one.
            closePressed_ = inside ? std::optional<PointerId>(e.id) : std::nullopt;
        } else if (e.kind == PointerEvent::Kind::up && closePressed_ == e.id) {
            closePressed_.reset();
            if (inside) {
                Close();
                // The closed handler may have shown another ad, which the remaining events of this
                // frame must not close.
                return;
            }
        }
    }
}

// --- the output ----------------------------------------------------------------------------------

void AdsSystem::OutputSize(int& width, int& height) const {
    if (const RenderSystem* render = world_->system<RenderSystem>()) {
        width = render->outputWidth();
        height = render->outputHeight();
    } else {
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
}

// Top right corner: an output 1280 wide puts the control at x = 1280 - 16 - 64 = 1200, y = 16.
ScreenRect AdsSystem::CloseRect(int width, int /*height*/) {
    return {static_cast<float>(width) - kCloseMargin - kCloseSize, kCloseMargin, kCloseSize, kCloseSize};
}

ScreenRect AdsSystem::BannerRect(const AdSize& size, AdPosition position, int width, int height) {
    // An unset height adapts to the output: 480 gives 60, 320 gives 40 raised to 50, and 1080
    // gives 135 cut to 90.
    const float h = size.height > 0 ? static_cast<float>(size.height)
                                    : std::clamp(std::round(static_cast<float>(height) / 8.0f), 50.0f, 90.0f);
    const float w = size.fullWidth() ? static_cast<float>(width) : static_cast<float>(size.width);
    const float x = (static_cast<float>(width) - w) * 0.5f;
    const float y = position == AdPosition::Bottom ? static_cast<float>(height) - h : 0.0f;
    return {x, y, w, h};
}

// Walks backwards, so the latest created of several loaded banners is the one shown; one still
// loading does not hide an older one.
const AdSlot* AdsSystem::ShownBanner() const {
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
        if ((*it)->kind == AdKind::banner && (*it)->state == AdState::loaded) return it->get();
    return nullptr;
}

std::optional<ScreenRect> AdsSystem::closeRect() const {
    if (!shown_) return std::nullopt;
    int w = 0, h = 0;
    OutputSize(w, h);
    return CloseRect(w, h);
}

ScreenRect AdsSystem::RectOf(const AdSlot& banner) const {
    int w = 0, h = 0;
    OutputSize(w, h);
    return BannerRect(banner.size, banner.position, w, h);
}

std::optional<ScreenRect> AdsSystem::bannerRect() const {
    const AdSlot* banner = ShownBanner();
    if (!banner) return std::nullopt;
    return RectOf(*banner);
}

void AdsSystem::Draw(DrawList& out, int width, int height) const {
    auto image = [&out](ScreenRect rect, Color color) {
        UiDraw& d = out.ui.emplace_back();
        d.kind = UiDraw::Kind::image;
        d.rect = rect;
        d.color = color;
    };
    auto text = [&out](ScreenRect rect, const char* words, int size, Color color) {
        UiDraw& d = out.ui.emplace_back();
        d.kind = UiDraw::Kind::text;
        d.rect = rect;
        d.text = words;
        d.fontSize = size;
        d.color = color;
        d.align = TextAlign::center;
        d.verticalAlign = VerticalAlign::middle;
    };
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (const AdSlot* banner = ShownBanner()) {
        const ScreenRect strip = BannerRect(banner->size, banner->position, width, height);
        image(strip, {0.96f, 0.84f, 0.30f, 1.0f});
        text(strip, "Advertisement", static_cast<int>(strip.h * 0.4f), {0.15f, 0.12f, 0.05f, 1.0f});
    }
    // Appended after the banner so that the full-screen picture lies over it.
    if (shown_) {
        image({0, 0, w, h}, {0.06f, 0.07f, 0.10f, 1.0f});
        const ScreenRect panel{w * 0.15f, h * 0.2f, w * 0.7f, h * 0.6f};
        image(panel, {0.22f, 0.45f, 0.70f, 1.0f});
        text(panel, "Advertisement", static_cast<int>(h / 12.0f), {1, 1, 1, 1});
        const ScreenRect close = CloseRect(width, height);
        image(close, {0.85f, 0.85f, 0.85f, 1.0f});
        text(close, "X", static_cast<int>(close.h * 0.6f), {0.1f, 0.1f, 0.1f, 1.0f});
    }
}

void AdsSystem::ReserveBannerStrip() {
    UiSystem* ui = world_->system<UiSystem>();
    if (!ui) return;
    const auto strip = settings_.placeholder ? bannerRect() : std::nullopt;
    // A top banner has y = 0 and reserves nothing. At the bottom of an output 720 high, an
    // adaptive one has y = 630 and reserves 90. Setting 0 otherwise gives the strip back once the
    // banner is gone.
    ui->setBottomInset(strip && strip->y > 0.0f ? strip->h : 0.0f);
}

void AdsSystem::DrawToOutput() {
    if (!settings_.placeholder || (!shown_ && !ShownBanner())) return;
    RenderSystem& render = RenderSystem::Of(*world_);
    Draw(render.drawList(), render.outputWidth(), render.outputHeight());
}

// Made at the first loaded banner or shown interstitial, even with placeholder off; DrawToOutput
// then returns early.
void AdsSystem::EnsureOverlay() {
    if (overlay_) return;
    GameObject* object = world_->CreateObject("AdOverlay");
    object->AddComponent<AdOverlay>();
    world_->KeepAcrossLoads(object);
    overlay_ = object;
}

}  // namespace platform

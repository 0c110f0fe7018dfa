#pragma once
#include <functional>
#include <string>

#include "platform/ads/ad_size.hpp"

namespace platform {

class AdsSystem;

enum class AdKind { interstitial, banner };

// Where one ad is in its life. A shown interstitial is used up: it must be loaded again to show again.
enum class AdState { idle, loading, loaded, failed, showing, used, destroyed };

// Notifications of one ad, called on the main thread between frames (AdsSystem::BeginFrame) or from the
// call that caused them. Any may be left empty.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& reason)> failed;
    std::function<void()> opened;  // an interstitial covers the screen
    std::function<void()> closed;  // and was closed
};

// The state of one ad, shared by the game's handle and the world's ads. The handle may outlive the
// world (class-wide fields); `system` is cleared then and every call does nothing.
struct AdSlot {
    AdKind kind = AdKind::interstitial;
    std::string unitId;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
    AdState state = AdState::idle;
    double due = 0.0;  // unscaled seconds at which a load answers
    bool fill = true;  // what the pending load will answer
    AdsSystem* system = nullptr;
    AdEvents events;
};

}  // namespace platform

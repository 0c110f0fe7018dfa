#pragma once
#include <string_view>

namespace platform {

class World;

// The SDK's class-wide entry points, acting on the current world's ads (World::Current()), or on the
// given one. Main thread only.
class MobileAds {
  public:
    static void Initialize(std::string_view appId);
    static void Initialize(World& world, std::string_view appId);
    // While on, a shown interstitial holds the game at time scale 0 until it is closed.
    static void SetPauseWhileShown(bool pause);
    static void SetPauseWhileShown(World& world, bool pause);
};

}  // namespace platform

#pragma once
#include <cstddef>
#include <iterator>

#include "platform/input/key.hpp"

namespace platform {
class World;
}

// The keys the built-in player plays with, as a person's hands on the keyboard: what the frame's decision
// wants of each key, and what was last sent to the game.
class AutoplayControls {
  public:
    void Hold(platform::Key key, bool down) { holding_[Slot(key)] = down; }
    bool Holding(platform::Key key) const { return holding_[Slot(key)]; }
    void Release();
    // Sends what changed, once a frame as the frame's decision ends: a key let go and taken again within
    // one decision stays held instead of flickering unseen.
    void Flush(platform::World& world);

  private:
    static constexpr platform::Key kKeys[] = {platform::Key::right, platform::Key::left, platform::Key::lctrl,
                                              platform::Key::space, platform::Key::q};
    static constexpr std::size_t kKeyCount = std::size(kKeys);
    static constexpr std::size_t Slot(platform::Key key) {
        for (std::size_t i = 0; i < kKeyCount; ++i)
            if (kKeys[i] == key) return i;
        return 0;
    }
    bool holding_[kKeyCount] = {};
    bool sent_[kKeyCount] = {};
    float firingFor_ = 0.0f;  // seconds the trigger has been held
};

#pragma once
#include <cstddef>
#include <iterator>

#include "platform/input/key.hpp"

namespace platform {
class World;
}

// The keys the built-in player plays with, as a person's hands on the keyboard: what the frame's decision
// wants of each key, and what was last sent to the game. Running and firing are held; a jump and a weapon
// switch are taps, a press the game sees go down: a tap asked for while the key is still down from the
// last one lets it up this frame and presses it the next.
class AutoplayControls {
  public:
    // For a held key (right, left, lctrl).
    void Hold(platform::Key key, bool down) { holding_[Slot(key)] = down; }
    bool Holding(platform::Key key) const { return holding_[Slot(key)]; }
    // For a tapped key (space, q).
    void Tap(platform::Key key) { tapping_[Slot(key)] = true; }
    bool Tapping(platform::Key key) const { return tapping_[Slot(key)]; }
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
    static constexpr bool kTapped[] = {false, false, false, true, true};
    bool holding_[kKeyCount] = {};
    bool tapping_[kKeyCount] = {};  // a tap asked for and not yet sent
    bool sent_[kKeyCount] = {};
    float firingFor_ = 0.0f;  // seconds the trigger has been held
};

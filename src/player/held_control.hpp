#pragma once
#include <algorithm>
#include <array>

#include "platform/input/pointer.hpp"

// The pointers holding one on-screen control down. A control is held from the first pointer that
// presses it to the last one that lets go, so two fingers on one control count once.
class HeldControl {
  public:
    // True when the control went from free to held.
    bool Press(platform::PointerId id) {
        if (Holds(id) || count_ == static_cast<int>(ids_.size())) return false;
        ids_[static_cast<std::size_t>(count_++)] = id;
        return count_ == 1;
    }
    // True when the control went from held to free.
    bool Release(platform::PointerId id) {
        auto end = ids_.begin() + count_;
        auto it = std::find(ids_.begin(), end, id);
        if (it == end) return false;
        *it = *(end - 1);
        --count_;
        return count_ == 0;
    }
    bool held() const { return count_ > 0; }

  private:
    bool Holds(platform::PointerId id) const {
        return std::find(ids_.begin(), ids_.begin() + count_, id) != ids_.begin() + count_;
    }
    std::array<platform::PointerId, 10> ids_{};  // more fingers than a hand has
    int count_ = 0;
};

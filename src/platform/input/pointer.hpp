#pragma once
#include <cstdint>

#include "platform/core/vec.hpp"

namespace platform {

// A mouse or a finger. Fingers carry the window library's finger ids (never negative); the mouse is
// kMousePointer. The mouse hovers while no button is held; a finger exists only while it touches.
using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = -1;

// One pointer change, in arrival order. Position in output pixels, y down from the top-left corner.
struct PointerEvent {
    enum class Kind { down, up, move };
    Kind kind = Kind::move;
    PointerId id = kMousePointer;
    Vec2 position;
};

// A pointer as seen during one frame.
struct PointerState {
    PointerId id = kMousePointer;
    Vec2 position;          // output pixels, y down
    bool held = false;      // the button is held or the finger touches
    bool wentDown = false;  // pressed during the events of this frame
    bool wentUp = false;    // released during the events of this frame
};

}  // namespace platform

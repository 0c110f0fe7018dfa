#pragma once
#include "platform/input/pointer.hpp"

namespace platform {

enum class PointerEventKind { enter, exit, down, up, click };

// What a control receives: which pointer, and where (output pixels, y down). Scripted presses and clicks
// use kScriptPointer and the centre of the control.
struct PointerData {
    PointerId id = kMousePointer;
    Vec2 position;
};
inline constexpr PointerId kScriptPointer = -2;

// A component that takes pointer events, next to Component as a second base. The interface sends the
// events to the topmost object under a pointer that has an active and enabled PointerTarget (or, when
// the object hit has none, to its nearest parent that has one).
//   enter / exit: the pointer moved over / off the control, or a finger landed on / lifted from it
//   down: pressed over it; up: released after a press on it (wherever the pointer is now)
//   click: released over the same control it was pressed on
class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    virtual void OnPointer(PointerEventKind kind, const PointerData& data) = 0;
};

}  // namespace platform

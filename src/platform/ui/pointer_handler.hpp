#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/vec.hpp"
#include "platform/ui/operation_call.hpp"
#include "platform/ui/pointer_target.hpp"

namespace platform {

class Sprite;

// One authored reaction of a PointerHandler:
//   {"event": "enter", "target": "soldier", "operation": "MoveForward"}
// "event" is one of enter, exit, down, up, click; the other keys are those of OperationCall.
struct PointerTrigger {
    PointerEventKind event = PointerEventKind::click;
    OperationCall call;
};

template <>
struct FieldCodec<PointerTrigger> {
    static void Read(PointerTrigger& out, const nlohmann::json& v, LoadContext& ctx);
    static void Copy(const PointerTrigger& from, PointerTrigger& to, const CloneMap& map);
};

// Pointer hooks of a control. Game code adds them at run time, tied to its own life:
//   forward->onPointerEnter.Subscribe(this, [this](const PointerData&) { controller->MoveForward(); });
// Authored triggers run first, then the subscribers. While a pointer holds the control down, the image
// on the same object is tinted by pressedColor (and shows pressedSprite, when set).
class PointerHandler : public Component, public PointerTarget {
  public:
    std::vector<PointerTrigger> triggers;
    Color pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
    const Sprite* pressedSprite = nullptr;

    bool pressed() const { return presses_ > 0; }
    void ResetForActivation() override { presses_ = 0; }

    Event<const PointerData&> onPointerEnter;
    Event<const PointerData&> onPointerExit;
    Event<const PointerData&> onPointerDown;
    Event<const PointerData&> onPointerUp;
    Event<const PointerData&> onPointerClick;

    void OnPointer(PointerEventKind kind, const PointerData& data) override;

  private:
    int presses_ = 0;  // pointers holding the control down
};

}  // namespace platform

#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/vec.hpp"
#include "platform/ui/operation_call.hpp"
#include "platform/ui/pointer_target.hpp"

namespace platform {

class Sprite;

// A control that fires when clicked (pressed and released over it) while interactable. Listeners come
// from data (onClick, called in order) and from code (clicked, after the data listeners):
//   button->clicked.Subscribe(this, [this] { Pause(); });
// The image on the same object is tinted by the button's state (and shows pressedSprite, when set, while
// held). Every click, by pointer, key or script, writes the trace event `button {name}` (the object's name).
class Button : public Component, public PointerTarget {
  public:
    bool interactable = true;
    std::vector<OperationCall> onClick;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Color focusedColor{1.0f, 1.0f, 1.0f, 1.0f};  // while it has the keyboard focus
    const Sprite* pressedSprite = nullptr;       // null: the image keeps its own sprite

    Event<> clicked;

    // Fires the listeners now, as a click would; nothing happens unless the button is interactable,
    // enabled and its object active.
    void Click();
    bool pressed() const { return presses_ > 0 || keyHeld_; }
    // Multiplies the colour of the image on this object.
    Color tint() const;
    // The keyboard focus (kept by the interface system) and a press key held on it.
    bool focused() const { return focused_; }
    void SetFocused(bool focused) { focused_ = focused; }
    void SetKeyHeld(bool held) { keyHeld_ = held; }

    void OnPointer(PointerEventKind kind, const PointerData& data) override;
    void ResetForActivation() override {
        presses_ = 0;
        keyHeld_ = false;
        focused_ = false;
    }

  private:
    int presses_ = 0;  // pointers holding the button down
    bool keyHeld_ = false;
    bool focused_ = false;
};

}  // namespace platform

/*
 * Counts pointer presses, turns click events into Click() and picks the tint from the resulting
 * state. Click() is the one path to the listeners: it checks that the button may fire, writes the
 * trace event, then runs the authored calls before the code subscribers.
 */
#include "platform/ui/button.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite.hpp"

namespace platform {

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    if (Trace& trace = world().trace(); trace.enabled())
        trace.Emit("button", {{"name", gameObject().name()}});
    // A listener may hide or destroy the button; the remaining listeners still run, as authored.
    for (std::size_t i = 0; i < onClick.size(); ++i)
        onClick[i].Call();
    clicked.Invoke();
}

// Disabled wins over pressed, and pressed over focused, so a focused button held by a key shows
// pressedColor.
Color Button::tint() const {
    if (!interactable) return disabledColor;
    if (pressed()) return pressedColor;
    return focused_ ? focusedColor : normalColor;
}

void Button::OnPointer(PointerEventKind kind, const PointerData&) {
    switch (kind) {
        case PointerEventKind::down:
            ++presses_;
            break;
        case PointerEventKind::up:
            // After ResetForActivation an up can arrive with no counted down. Going to -1 would
            // leave the next press at 0, not shown as pressed.
            if (presses_ > 0) --presses_;
            break;
        case PointerEventKind::click:
            Click();
            break;
        default:
            break;
    }
}

EVAC_DESCRIBE(Button) {
    c.field("interactable", &Button::interactable);
    c.field("onClick", &Button::onClick);
    c.field("normalColor", &Button::normalColor);
    c.field("pressedColor", &Button::pressedColor);
    c.field("disabledColor", &Button::disabledColor);
    c.field("focusedColor", &Button::focusedColor);
    c.field("pressedSprite", &Button::pressedSprite);
}

}  // namespace platform

/*
 * Alternates a label between two messages in an endless routine begun at start. With a delay of
 * 0.5 a full cycle takes one second.
 */
#include "ui/menu_text_effect.hpp"

#include "platform/core/describe.hpp"
#include "platform/ui/text.hpp"

EVAC_DESCRIBE(MenuTextEffect) {
    c.field("_text", &MenuTextEffect::_text);
    c.field("delay", &MenuTextEffect::delay);
    c.field("message", &MenuTextEffect::message);
    c.field("message_blink", &MenuTextEffect::message_blink);
    c.routine("textEffect", &MenuTextEffect::textEffect);
}

void MenuTextEffect::OnStart() {
    StartRoutine("textEffect");
}

platform::Routine MenuTextEffect::textEffect() {
    for (;;) {
        if (platform::Text* text = _text.get()) text->text = message;
        co_await platform::WaitSeconds{delay};
        // The reference is resolved again after each wait, because the text may have gone in the
        // meantime; the routine then carries on without writing.
        if (platform::Text* text = _text.get()) text->text = message_blink;
        co_await platform::WaitSeconds{delay};
    }
}

/*
 * Alternates a label between two messages in an endless routine that starts with the component.
 */
#include "ui/menu_text_effect.hpp"

#include "platform/core/describe.hpp"
#include "platform/ui/text.hpp"

EVAC_DESCRIBE(MenuTextEffect) {
    c.field("label", &MenuTextEffect::label);
    c.field("delay", &MenuTextEffect::delay);
    c.field("message", &MenuTextEffect::message);
    c.field("messageBlink", &MenuTextEffect::messageBlink);
    c.routine("textEffect", &MenuTextEffect::textEffect);
}

void MenuTextEffect::OnStart() {
    StartRoutine("textEffect");
}

platform::Routine MenuTextEffect::textEffect() {
    for (;;) {
        // The label is fetched again after each wait, since it may have gone meanwhile; the loop
        // then keeps its rhythm without writing. With a delay of 0.5 a full cycle lasts one
        // second.
        if (platform::Text* text = label.get()) text->text = message;
        co_await platform::WaitSeconds{delay};
        if (platform::Text* text = label.get()) text->text = messageBlink;
        co_await platform::WaitSeconds{delay};
    }
}

/*
 * Caches the UTF-8 form of a Text's 16-bit string and describes the component's data fields.
 */
#include "platform/ui/text.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/text.hpp"

namespace platform {

const std::string& Text::utf8() const {
    // `text` is public and can change without notice, so the whole string is compared on each
    // call. Both caches start empty, which is already right for an empty text.
    if (converted_ != text) {
        converted_ = text;
        utf8_.clear();
        AppendUtf8(utf8_, text);
    }
    return utf8_;
}

EVAC_DESCRIBE(Text) {
    c.field("text", &Text::text);
    c.field("fontSize", &Text::fontSize);
    c.field("color", &Text::color);
    c.field("alignment", &Text::alignment);
    c.field("verticalAlignment", &Text::verticalAlignment);
    c.field("wrap", &Text::wrap);
    c.field("shadowColor", &Text::shadowColor);
    c.field("outlineColor", &Text::outlineColor);
    c.field("raycastTarget", &Text::raycastTarget);
}

}  // namespace platform

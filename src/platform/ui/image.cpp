/*
 * Names the fields of a picture that data can set: its sprite, colour, fill and pointer blocking.
 */
#include "platform/ui/image.hpp"

#include "platform/core/describe.hpp"
#include "platform/render/sprite.hpp"

namespace platform {

EVAC_DESCRIBE(Image) {
    c.field("sprite", &Image::sprite);
    c.field("color", &Image::color);
    c.field("fillAmount", &Image::fillAmount);
    c.field("fillMethod", &Image::fillMethod);
    c.field("raycastTarget", &Image::raycastTarget);
}

}  // namespace platform

/*
 * Names the anchors, pivot, position and size offset for data; LayOutRect combines them into a
 * rectangle.
 */
#include "platform/ui/rect_transform.hpp"

#include "platform/core/describe.hpp"

namespace platform {

EVAC_DESCRIBE(RectTransform) {
    c.field("anchorMin", &RectTransform::anchorMin);
    c.field("anchorMax", &RectTransform::anchorMax);
    c.field("pivot", &RectTransform::pivot);
    c.field("anchoredPosition", &RectTransform::anchoredPosition);
    c.field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace platform

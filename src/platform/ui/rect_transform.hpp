#pragma once
#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"

namespace platform {

// Where an interface object sits inside its parent's rectangle, in reference pixels of the canvas with
// y up ((0, 0) is the parent's bottom-left corner). Anchors and pivot are fractions of the parent (anchors)
// or of the object (pivot). The object's transform scale scales it and its children about the pivot.
// An interface object without a RectTransform fills its parent.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};  // pivot from the anchor point, pixels
    Vec2 sizeDelta{100.0f, 100.0f};     // size minus the anchors' span, pixels
};

}  // namespace platform

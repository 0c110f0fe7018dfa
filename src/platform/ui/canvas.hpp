#pragma once
#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"

namespace platform {

// How a canvas of the reference size meets an output of another shape. Both scale the content by
// min(outputW / referenceW, outputH / referenceH), so nothing is cut off or stretched.
enum class CanvasFit {
    expand = 0,     // the canvas grows to the whole output: anchors follow the output's edges
    letterbox = 1,  // the canvas keeps the reference shape, centred; bars of the world show beside it
};

// The root of a screen of the interface, drawn over the world. Shown while enabled (and its object
// active): a hidden canvas draws nothing and takes no pointer. Its children lay out with RectTransform
// in reference pixels; the canvas's own RectTransform, if any, is ignored.
// A canvas under another canvas only hides or shows its part of the tree; sortOrder is the root's.
class Canvas : public Component {
  public:
    int sortOrder = 0;                    // higher is drawn over lower and takes pointers first
    Vec2 referenceResolution{1280, 720};  // pixels
    CanvasFit fit = CanvasFit::expand;

    bool shown() const { return isActiveAndEnabled(); }
    void Show(bool show) { setEnabled(show); }

    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace platform

#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {

class GameObject;
class Sprite;

// How a canvas of the reference size meets an output of another shape. Both scale the content by
// min(outputW / referenceW, outputH / referenceH), so nothing is cut off or stretched.
enum class CanvasFit {
    expand = 0,     // the canvas grows to the whole output: anchors follow the output's edges
    letterbox = 1,  // the canvas keeps the reference shape, centred; bars of the world show beside it
};

// Where a canvas is drawn.
enum class CanvasRenderMode {
    screen = 0,  // over the world, fitted to the output (see CanvasFit)
    world = 1,   // in the world: referenceResolution pixels of worldScale units, centred on the object,
                 // seen through the main camera (speech bubbles, labels over things)
};

// The root of a screen of the interface, drawn over the world. Shown while enabled (and its object
// active): a hidden canvas draws nothing and takes no pointer. Its children lay out with RectTransform
// in reference pixels; the canvas's own RectTransform, if any, is ignored.
// A canvas under another canvas only hides or shows its part of the tree; sortOrder is the root's.
//
// Keyboard: the topmost shown screen canvas with `navigation` that holds an interactable button owns
// the focus (arrows and Tab move it, Return and Space press the focused button, Escape clicks
// `cancelButton`). A canvas that names a screen (`screenName`: the menus' screens, the pause menu)
// writes the trace event `screen {name}` when it becomes shown; the heads-up display and world-space
// canvases name none and write none.
class Canvas : public Component {
  public:
    int sortOrder = 0;                    // higher is drawn over lower and takes pointers first
    Vec2 referenceResolution{1280, 720};  // pixels
    CanvasFit fit = CanvasFit::expand;
    CanvasRenderMode renderMode = CanvasRenderMode::screen;
    float worldScale = 0.01f;  // world units per reference pixel, world-space canvases

    bool navigation = true;               // its buttons take the keyboard focus
    Ref<GameObject> firstSelected;        // focused first; null: the first button in the hierarchy
    Ref<GameObject> cancelButton;         // clicked by Escape; null: Escape does nothing here
    const Sprite* focusSprite = nullptr;  // drawn beside the focused button (mirrored on its right)
    std::string screenName;

    bool shown() const { return isActiveAndEnabled(); }
    void Show(bool show) { setEnabled(show); }

    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace platform

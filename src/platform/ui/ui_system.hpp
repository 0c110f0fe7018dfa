#pragma once
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/system.hpp"
#include "platform/input/pointer.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/pointer_target.hpp"

namespace platform {

class Button;
class Canvas;
class GameObject;
class Input;
class World;

// Lays out the shown canvases, routes pointers to controls and hands the laid-out pictures and texts to
// the render system's DrawList::ui.
//
// BeginFrame (after Input's): lays out, then replays this frame's pointer events: the topmost hittable
// object under the pointer (highest canvas sortOrder, then the later canvas, then later in the hierarchy)
// decides which control receives them (see PointerTarget). Hover is checked again once the events are
// done, so a control that moves away or is hidden under a still pointer gets its exit.
// Then the keyboard moves the focus among the buttons of the topmost navigable canvas (see Canvas):
// arrows go to the nearest button that way (else the next or previous in the hierarchy), Tab to the next
// (Shift+Tab the previous); Return or Space holds the focused button down and clicks it on release;
// Escape clicks the cancel button of the nearest canvas above the focus that names one. A pointer press
// on a button, or the mouse moving over one, focuses it; a mouse at rest focuses nothing, so a screen
// that opens under it keeps its own first button (Canvas::firstSelected).
// Present: lays out again and appends the draws. It must run before the render system draws the list.
// World-space canvases are laid out through the main camera and drawn under the screen canvases.
class UiSystem : public System {
  public:
    // The world's interface system, added (after the world's Input) when there is none yet. Not from
    // inside a system phase of a world that has none.
    static UiSystem& Of(World& world);
    explicit UiSystem(World& world);

    // Canvases register themselves while shown.
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // A screen canvas became shown: its `screen` trace event is written at the next Present (after the
    // scene_loaded of a scene that shows it), if it is still shown then.
    void NoteShown(Canvas* canvas);

    // Active, under at least one canvas, and every canvas above it is shown.
    bool IsShown(const GameObject& object) const;
    // The control that a pointer at `position` (output pixels, y down) would reach now, or null.
    GameObject* ReceiverAt(Vec2 position);
    // Where a shown interface object is on the output now.
    std::optional<ScreenRect> ScreenRectOf(const GameObject& object);

    // Scripted input, straight to a named control as one finger would (no hit test, nothing over it
    // matters). False when the control is not shown or takes no pointer events.
    bool Click(GameObject& control);    // enter, down, up, click, exit
    bool Press(GameObject& control);    // enter, down
    bool Release(GameObject& control);  // up, exit

    // The button with the keyboard focus, or null.
    GameObject* focused() const { return focused_.get(); }
    // Moves the focus to a shown, interactable button (anything else clears it).
    void Focus(GameObject* button);
    // Output pixels at the bottom that screen canvases keep clear of (a banner's strip): they lay out in
    // the output above them. Applies from the next layout.
    void setBottomInset(float pixels) {
        if (pixels != bottomInset_) dirty_ = true;
        bottomInset_ = pixels;
    }
    float bottomInset() const { return bottomInset_; }
    // Escape reached a cancel button this frame; otherwise game code may give Escape a meaning of its own.
    bool escapeTaken() const { return escapeTaken_; }

    void BeginFrame(World& world) override;
    void Present(World& world) override;

  private:
    struct Element {
        GameObject* object;
        const GameObject* root;  // the root canvas's object
        ScreenRect rect;
        bool hittable;
        Button* button;        // an active, enabled, interactable button on the object, under navigation
        const Canvas* canvas;  // the nearest canvas at or above the object
    };
    struct Tracked {
        PointerId id;
        Vec2 position;
        bool held;
        Ref<GameObject> hovered;
        Ref<GameObject> pressed;
    };

    void LayOut(DrawList* out);
    // `textTint`: multiplies the texts at and under the object (a disabled button dims its label).
    void Walk(GameObject& object, const GameObject& root, const Canvas* canvas, const UiRect& parent,
              const UiMapping& map, Color textTint, DrawList* out);
    // Keyboard focus (ui_focus.cpp).
    void Navigate(Input& input);
    const Element* FocusedElement() const;
    void MoveFocus(float dx, float dy, int step);
    void DrawFocus(DrawList& out);
    void Handle(const PointerEvent& event);
    // `moved`: the pointer moved this frame (only a moving mouse takes the focus along).
    void UpdateHover(Tracked& pointer, bool moved);
    void FocusUnderMouse(GameObject& hovered);
    void Send(GameObject* object, PointerEventKind kind, const PointerData& data);
    GameObject* ReceiverFrom(GameObject& hit, const GameObject& root) const;
    PointerData ScriptData(const GameObject& control);

    World* world_;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> roots_;
    std::vector<Element> elements_;
    // What the layout needs to know of a component's class, as bits (see KindOf in ui_system.cpp),
    // remembered per most-derived class so that each component costs one lookup instead of a cast per
    // kind.
    std::uint8_t KindOf(const Component& c);
    std::unordered_map<const std::type_info*, std::uint8_t> kinds_;
    std::vector<Tracked> tracked_;
    bool dirty_ = true;  // elements_ may be out of date
    std::vector<Ref<Canvas>> newlyShown_;
    Ref<GameObject> focused_;
    Ref<Button> keyHeld_;                // held down by Return or Space
    const GameObject* scope_ = nullptr;  // root canvas object that owns the focus (compared only)
    bool escapeTaken_ = false;
    float bottomInset_ = 0.0f;
};

}  // namespace platform

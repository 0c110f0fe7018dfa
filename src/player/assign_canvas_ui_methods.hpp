#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "player/held_control.hpp"

namespace platform {
class Button;
class PointerHandler;
struct PointerData;
}  // namespace platform
class MyPlayerUIController;

// Wires the HUD's on-screen controls to the scene's MyPlayerUIController at start. Walking, fire and
// crawl act while a control is held; jump on the press; the weapon button switches weapon on a click.
//
// A control is held by a finger from landing (or sliding) on it until it lifts or slides off, and by
// the mouse while its button is down over it: a mouse merely passing over a control does nothing, so
// the same controls work with a mouse and on a touch screen.
class AssignCanvasUIMethods : public platform::Component {
  public:
    platform::Ref<platform::PointerHandler> forwardButton;
    platform::Ref<platform::PointerHandler> backButton;
    platform::Ref<platform::PointerHandler> jumpButton;
    platform::Ref<platform::PointerHandler> crawlButton;
    platform::Ref<platform::PointerHandler> attackButton;
    platform::Ref<platform::Button> changeWeapon;
    platform::Ref<platform::Button> inventoryButton;  // not wired: its function is level data
    platform::Ref<platform::Button> pauseButton;      // wired by the AssignEvent on its own object

    void OnStart() override;
    void SetMethods();

  private:
    // Adds the hooks of a held control: `onPress` when it becomes held, `onRelease` when it is let go.
    template <class Press, class Release>
    void Hold(platform::PointerHandler& control, HeldControl& state, Press onPress, Release onRelease);
    bool PointerIsDown(const platform::PointerData& data) const;

    platform::Ref<MyPlayerUIController> controller_;
    HeldControl forward_, back_, crawl_, attack_;
};

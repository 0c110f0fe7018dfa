/*
 * Connects the HUD's controls to the player controller through their pointer events. OnStart calls
 * SetMethods, which finds the controller and gives each held control to Hold with its own
 * HeldControl and a pair of actions. Presses count only while the level takes controls; releases
 * are not tested for that, so letting go during a pause still ends the action.
 */
#include "player/assign_canvas_ui_methods.hpp"

#include "game/level_controls.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "player/my_player_ui_controller.hpp"
#include "player/weapon_system.hpp"

EVAC_DESCRIBE(AssignCanvasUIMethods) {
    using A = AssignCanvasUIMethods;
    c.field("forwardButton", &A::forwardButton).field("backButton", &A::backButton);
    c.field("jumpButton", &A::jumpButton).field("crawlButton", &A::crawlButton);
    c.field("attackButton", &A::attackButton).field("changeWeapon", &A::changeWeapon);
    c.field("inventoryButton", &A::inventoryButton).field("pauseButton", &A::pauseButton);
    c.op("SetMethods", &A::SetMethods);
}

void AssignCanvasUIMethods::OnStart() {
    SetMethods();
}

bool AssignCanvasUIMethods::PointerIsDown(const platform::PointerData& data) const {
    const platform::PointerState* pointer = platform::Input::Of(world()).pointer(data.id);
    // A pointer that Input does not know counts as not down.
    return pointer && pointer->held;
}

// A landing finger brings both enter and down, and a lifted one both up and exit, so each handler
// acts only when `state` answers true. `state` is captured by reference and must outlive the
// subscriptions; the callers pass members of this component.
template <class Press, class Release>
void AssignCanvasUIMethods::Hold(platform::PointerHandler& control, HeldControl& state, Press onPress,
                                 Release onRelease) {
    // Entering counts only for a pointer already pressed (a finger landing or sliding on); the press
    // itself comes as "down".
    // A press the level does not take (paused, a menu over it, over) is not held, so its release
    // stops nothing either.
    control.onPointerEnter.Subscribe(this, [this, &state, onPress](const platform::PointerData& d) {
        // controller_ is tested last, so the hold is recorded even when there is no controller to
        // act on.
        if (PointerIsDown(d) && LevelTakesControls(world()) && state.Press(d.id) && controller_)
            onPress(*controller_);
    });
    control.onPointerDown.Subscribe(this, [this, &state, onPress](const platform::PointerData& d) {
        if (LevelTakesControls(world()) && state.Press(d.id) && controller_) onPress(*controller_);
    });
    auto release = [this, &state, onRelease](const platform::PointerData& d) {
        if (state.Release(d.id) && controller_) onRelease(*controller_);
    };
    control.onPointerExit.Subscribe(this, release);
    control.onPointerUp.Subscribe(this, release);
}

void AssignCanvasUIMethods::SetMethods() {
    // The handlers read controller_ when they run, not when they are subscribed, so each tests it
    // again.
    controller_ = world().FindObjectOfType<MyPlayerUIController>();
    using C = MyPlayerUIController;
    if (forwardButton)
        Hold(
            *forwardButton, forward_, [](C& c) { c.MoveForward(); }, [](C& c) { c.Idle(); });
    if (backButton)
        Hold(
            *backButton, back_, [](C& c) { c.MoveBack(); }, [](C& c) { c.Idle(); });
    // Fire and crawl are flags that stay true from press to release, not single calls.
    if (attackButton)
        Hold(
            *attackButton, attack_, [](C& c) { c.fireIsPressed = true; },
            [](C& c) { c.fireIsPressed = false; });
    if (crawlButton)
        Hold(
            *crawlButton, crawl_, [](C& c) { c.crawlIsPressed = true; },
            [](C& c) { c.crawlIsPressed = false; });
    // Only the down event is subscribed, so sliding onto the button does not jump.
    if (jumpButton)
        jumpButton->onPointerDown.Subscribe(this, [this](const platform::PointerData&) {
            if (controller_ && LevelTakesControls(world())) controller_->Jump();
        });
    if (changeWeapon)
        changeWeapon->clicked.Subscribe(this, [this] {
            // A dead soldier's controls are off; his weapon stays as it was.
            if (!controller_ || !controller_->isActiveAndEnabled() || !LevelTakesControls(world())) return;
            // Looked up at each click rather than kept; without a weapon system the click does
            // nothing.
            if (WeaponSystem* weapons = SceneController::Of(world()).weaponSystem.get())
                weapons->SwitchWeapon();
        });
}

#include "player/keyboard_controller.hpp"

#include "game/level_controls.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "player/my_player_ui_controller.hpp"
#include "player/weapon_system.hpp"

EVAC_DESCRIBE(KeyboardController) {
    c.order(KeyboardController::kExecutionOrder);
    c.field("uiController", &KeyboardController::uiController);
}

void KeyboardController::OnStart() {
    if (!uiController) uiController = world().FindObjectOfType<MyPlayerUIController>();
}

void KeyboardController::OnFrame() {
    MyPlayerUIController* controller = uiController.get();
    if (!controller) return;
    const platform::Input& input = platform::Input::Of(world());
    using platform::Key;
    // A release counts only for a press the level took: a key pressed in a menu and let go after it
    // closed stops nothing, and one held into a menu still stops the soldier when let go.
    const auto released = [&input](Key key, bool& taken) {
        if (!input.GetKeyUp(key) || !taken) return false;
        taken = false;
        return true;
    };
    const bool rightUp = released(Key::right, right_), leftUp = released(Key::left, left_);
    const bool fireUp = released(Key::lctrl, fire_), crawlUp = released(Key::down, crawl_);
    if (LevelTakesControls(world())) {
        if (input.GetKeyDown(Key::space)) controller->Jump();
        right_ = right_ || input.GetKeyDown(Key::right);
        left_ = left_ || input.GetKeyDown(Key::left);
        if (input.GetKeyDown(Key::lctrl)) fire_ = controller->fireIsPressed = true;
        if (input.GetKeyDown(Key::down)) crawl_ = controller->crawlIsPressed = true;
        // A dead soldier's controls are off; his weapon stays as it was.
        if ((input.GetKeyDown(Key::q) || input.GetKeyDown(Key::tab)) && controller->isActiveAndEnabled())
            if (WeaponSystem* weapons = SceneController::Of(world()).weaponSystem.get())
                weapons->SwitchWeapon();
    }
    if (right_ && input.GetKey(Key::right)) controller->X = 1.0f;
    if (left_ && input.GetKey(Key::left)) controller->X = -1.0f;
    if (leftUp || rightUp) controller->Idle();
    if (fireUp) controller->fireIsPressed = false;
    if (crawlUp) controller->crawlIsPressed = false;
}

#include "player/keyboard_controller.hpp"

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
    if (input.GetKeyDown(Key::space)) controller->Jump();
    if (input.GetKey(Key::right)) controller->X = 1.0f;
    if (input.GetKey(Key::left)) controller->X = -1.0f;
    if (input.GetKeyUp(Key::left) || input.GetKeyUp(Key::right)) controller->Idle();
    if (input.GetKeyDown(Key::lctrl)) controller->fireIsPressed = true;
    if (input.GetKeyUp(Key::lctrl)) controller->fireIsPressed = false;
    if (input.GetKeyDown(Key::down)) controller->crawlIsPressed = true;
    if (input.GetKeyUp(Key::down)) controller->crawlIsPressed = false;
    // A dead soldier's controls are off; his weapon stays as it was.
    if ((input.GetKeyDown(Key::q) || input.GetKeyDown(Key::tab)) && controller->isActiveAndEnabled())
        if (WeaponSystem* weapons = SceneController::Instance().weaponSystem.get()) weapons->SwitchWeapon();
}

/*
 * Polls the keyboard every frame and writes the result into MyPlayerUIController as a direction,
 * pressed flags and calls, so the soldier himself is not touched here. Weapon switching is the
 * exception: it goes straight to the scene's WeaponSystem.
 */
#include "player/keybord_controller.hpp"

#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "player/my_player_ui_controller.hpp"
#include "player/weapon_system.hpp"

EVAC_DESCRIBE(KeybordController) {
    c.order(KeybordController::kExecutionOrder);
    c.field("_controller", &KeybordController::_controller);
}

void KeybordController::OnStart() {
    if (!_controller) _controller = world().FindObjectOfType<MyPlayerUIController>();
}

void KeybordController::OnFrame() {
    MyPlayerUIController* controller = _controller.get();
    if (!controller) return;
    const platform::Input& input = platform::Input::Of(world());
    using platform::Key;
    if (input.GetKeyDown(Key::space)) controller->Jump();
    if (input.GetKey(Key::right)) controller->X = 1.0f;
    if (input.GetKey(Key::left)) controller->X = -1.0f;
    // Has to follow the held-key tests, or an arrow still down would overwrite the stop in the
    // same frame.
    if (input.GetKeyUp(Key::left) || input.GetKeyUp(Key::right)) controller->Idle();
    // Fire and crawl are written only on press and release, so in between the flags keep whatever
    // other code puts there.
    if (input.GetKeyDown(Key::lctrl)) controller->FireIsPressed = true;
    if (input.GetKeyUp(Key::lctrl)) controller->FireIsPressed = false;
    if (input.GetKeyDown(Key::down)) controller->CrawlIsPressed = true;
    if (input.GetKeyUp(Key::down)) controller->CrawlIsPressed = false;
    // A dead soldier's controls are off; his weapon stays as it was.
    if ((input.GetKeyDown(Key::q) || input.GetKeyDown(Key::tab)) && controller->isActiveAndEnabled())
        if (WeaponSystem* weapons = SceneController::Instance()._weaponSystem.get()) weapons->ChangeWapon();
}

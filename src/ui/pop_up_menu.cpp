#include "ui/pop_up_menu.hpp"

#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_system.hpp"

EVAC_DESCRIBE(PopUpMenu) {
    c.base<MenuInGame>();
    c.field("popUpMenuCanvas", &PopUpMenu::popUpMenuCanvas);
    c.op("Pause", &PopUpMenu::Pause);
    c.op("Continue", &PopUpMenu::Continue);
    c.op("ResumeFromKey", &PopUpMenu::ResumeFromKey);
}

void PopUpMenu::Pause() {
    // Over an end screen there is nothing left to pause: it offers the ways on. (The wait between the
    // soldier's death and the failure screen can still be paused.)
    if (SceneController::Of(world()).endScreenShown()) return;
    if (platform::Canvas* canvas = popUpMenuCanvas.get()) canvas->Show(true);
    world().time().timeScale = 0.0f;
    if (world().trace().enabled()) world().trace().Emit("pause", {{"paused", true}});
}

void PopUpMenu::Continue() {
    world().time().timeScale = 1.0f;
    if (platform::Canvas* canvas = popUpMenuCanvas.get()) canvas->Show(false);
    if (world().trace().enabled()) world().trace().Emit("pause", {{"paused", false}});
}

void PopUpMenu::ResumeFromKey() {
    const platform::Canvas* canvas = popUpMenuCanvas.get();
    if (!canvas || !canvas->shown()) return;
    const platform::GameObject* focus = platform::UiSystem::Of(world()).focused();
    if (!focus || !focus->transform().IsChildOf(canvas->gameObject().transform())) return;
    Continue();
}

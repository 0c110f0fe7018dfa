#include "ui/win_canvas_menu.hpp"

#include "game/game_manager.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"

EVAC_DESCRIBE(WinCanvasMenu) {
    c.base<MenuInGame>();
    c.op("OnNextLevel", &WinCanvasMenu::OnNextLevel);
}

void WinCanvasMenu::OnNextLevel() {
    if (const SceneController* level = SceneController::Registered(world());
        level && level->PlaysItsOwnMission()) {
        ExitMainMenu();
        return;
    }
    GameManager& gm = GameManager::Of(world());
    gm.level = gm.level + 1;
    GoLevels();
}

/*
 * Labels the win screen's way-on button and carries out its press, which either leaves for the
 * main menu or advances the level number.
 */
#include "ui/win_canvas_menu.hpp"

#include "game/game_manager.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/ui/text.hpp"

EVAC_DESCRIBE(WinCanvasMenu) {
    c.base<MenuInGame>();
    c.op("OnNextLevel", &WinCanvasMenu::OnNextLevel);
    c.field("nextLabel", &WinCanvasMenu::nextLabel);
    c.field("ownMissionNextText", &WinCanvasMenu::ownMissionNextText);
}

void WinCanvasMenu::Prepare(bool ownMission) {
    if (!ownMission || ownMissionNextText.empty()) return;
    if (platform::Text* label = nextLabel.get()) label->text = ownMissionNextText;
}

void WinCanvasMenu::OnNextLevel() {
    // With no registered SceneController the level is treated as a listed one.
    if (const SceneController* level = SceneController::Registered(world());
        level && level->PlaysItsOwnMission()) {
        ExitMainMenu();
        return;
    }
    GameManager& gm = GameManager::Of(world());
    // Must come before GoLevels, which works from this number: after winning level 3 it has to
    // find 4.
    gm.level = gm.level + 1;
    GoLevels();
}

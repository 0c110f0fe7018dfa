/*
 * Lets the player change difficulty from the failure screen by showing the difficulty menu's
 * canvas, found once at start. The choice itself and the replay are then handled by
 * LevelOfDifficultyMenu.
 */
#include "ui/loose_canvas_menu.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas.hpp"
#include "ui/level_of_difficulty_menu.hpp"

EVAC_DESCRIBE(LooseCanvasMenu) {
    c.base<MenuInGame>();
    c.op("OnChangeLevelOfDifficalt", &LooseCanvasMenu::OnChangeLevelOfDifficalt);
}

void LooseCanvasMenu::OnStart() {
    LevelOfDifficaltyCanvas = nullptr;
    if (auto* menu = world().FindObjectOfType<LevelOfDifficultyMenu>(true))
        LevelOfDifficaltyCanvas = menu->GetComponent<platform::Canvas>();
}

void LooseCanvasMenu::OnChangeLevelOfDifficalt() {
    if (platform::Canvas* canvas = LevelOfDifficaltyCanvas.get()) canvas->Show(true);
    // The caption is rewritten on each opening, since the difficulty may have changed since it was
    // last set. A scene without that menu is passed over silently.
    if (auto* menu = world().FindObjectOfType<LevelOfDifficultyMenu>(true)) menu->SetText();
}

/*
 * Opens the difficulty choice from the failure screen. The canvas is looked up once at start, the
 * menu again at each opening to refresh its text.
 */
#include "ui/lose_canvas_menu.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas.hpp"
#include "ui/level_of_difficulty_menu.hpp"

EVAC_DESCRIBE(LoseCanvasMenu) {
    c.base<MenuInGame>();
    c.op("OnChangeLevelOfDifficulty", &LoseCanvasMenu::OnChangeLevelOfDifficulty);
}

void LoseCanvasMenu::OnStart() {
    // Cleared first, so that without a difficulty menu in the world no canvas set earlier is
    // shown.
    levelOfDifficultyCanvas = nullptr;
    if (auto* menu = world().FindObjectOfType<LevelOfDifficultyMenu>(true))
        levelOfDifficultyCanvas = menu->GetComponent<platform::Canvas>();
}

void LoseCanvasMenu::OnChangeLevelOfDifficulty() {
    if (platform::Canvas* canvas = levelOfDifficultyCanvas.get()) canvas->Show(true);
    if (auto* menu = world().FindObjectOfType<LevelOfDifficultyMenu>(true)) menu->SetText();
}

#include "ui/loose_canvas_menu.hpp"

#include "game/by_name.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas.hpp"

EVAC_DESCRIBE(LooseCanvasMenu) {
    c.base<MenuInGame>();
    c.op("OnChangeLevelOfDifficalt", &LooseCanvasMenu::OnChangeLevelOfDifficalt);
}

void LooseCanvasMenu::OnStart() {
    LevelOfDifficaltyCanvas = nullptr;
    if (platform::Component* menu = game::FindComponentNamed(world(), "LevelOfDifficultyMenu"))
        LevelOfDifficaltyCanvas = menu->GetComponent<platform::Canvas>();
}

void LooseCanvasMenu::OnChangeLevelOfDifficalt() {
    if (platform::Canvas* canvas = LevelOfDifficaltyCanvas.get()) canvas->Show(true);
    game::CallNamed(world(), "LevelOfDifficultyMenu", "SetText");
}

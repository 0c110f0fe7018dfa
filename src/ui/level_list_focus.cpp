#include "ui/level_list_focus.hpp"

#include "game/game_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "ui/game_level.hpp"

EVAC_DESCRIBE(LevelListFocus) {
    c.field("levels", &LevelListFocus::levels);
}

platform::GameObject* LevelListFocus::ChooseFirstFocus() {
    // Worked out here rather than read from the buttons: the list may open before their start hooks.
    const GameManager& gm = GameManager::Of(world());
    GameLevel* firstOpen = nullptr;
    for (const auto& ref : levels) {
        GameLevel* level = ref.get();
        if (!level || level->indexOfLevel > gm.maxLevel) continue;
        if (level->indexOfLevel == gm.level) return &level->gameObject();
        if (!firstOpen || level->indexOfLevel < firstOpen->indexOfLevel) firstOpen = level;
    }
    return firstOpen ? &firstOpen->gameObject() : nullptr;
}

/*
 * Stores the chosen difficulty in the game manager and moves on, to the "Story" scene from the
 * main menu or through Replay from the failure screen. The label and the first focus are read back
 * from that same stored value. The label does not follow it by itself: whoever shows this canvas
 * calls SetText.
 */
#include "ui/level_of_difficulty_menu.hpp"

#include "game/game_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "ui/menu_calls.hpp"

EVAC_DESCRIBE(LevelOfDifficultyMenu) {
    c.base<MenuInGame>();
    c.field("label", &LevelOfDifficultyMenu::label);
    c.field("difficultyButtons", &LevelOfDifficultyMenu::difficultyButtons);
    c.op("SetLevelOfDifficultyMainMenu", &LevelOfDifficultyMenu::SetLevelOfDifficultyMainMenu);
    c.op("SetLevelOfDifficulty", &LevelOfDifficultyMenu::SetLevelOfDifficulty);
    c.op("SetText", &LevelOfDifficultyMenu::SetText);
    c.op("Close", &LevelOfDifficultyMenu::Close);
}

void LevelOfDifficultyMenu::SetLevelOfDifficultyMainMenu(int difficulty) {
    menus::Click(world());
    GameManager::Of(world()).currentLevelOfDifficulty =
        static_cast<GameManager::LevelsOfDifficulty>(difficulty);
    world().LoadScene("Story");
}

void LevelOfDifficultyMenu::SetLevelOfDifficulty(int difficulty) {
    menus::Click(world());
    // Stored before Replay, so that the choice is in place when the level begins again.
    GameManager::Of(world()).currentLevelOfDifficulty =
        static_cast<GameManager::LevelsOfDifficulty>(difficulty);
    Replay();
}

void LevelOfDifficultyMenu::SetText() {
    platform::Text* text = label.get();
    if (!text) return;
    // These numbers are the ones the two setters cast from, and they also index difficultyButtons,
    // so the three must keep one order.
    switch (static_cast<int>(GameManager::Of(world()).currentLevelOfDifficulty)) {
        case 0:
            text->text = u"Current level of difficulty: Normal";
            break;
        case 1:
            text->text = u"Current level of difficulty: Hard";
            break;
        case 2:
            text->text = u"Current level of difficulty: Legend";
            break;
        default:
            break;
    }
}

void LevelOfDifficultyMenu::Close() {
    menus::Click(world());
    if (auto* canvas = GetComponent<platform::Canvas>()) canvas->Show(false);
}

platform::GameObject* LevelOfDifficultyMenu::ChooseFirstFocus() {
    // A negative value turns into a huge unsigned one, so the single bound check below covers it
    // as well as a list that is too short. Both give null, no choice of focus.
    const auto d = static_cast<std::size_t>(GameManager::Of(world()).currentLevelOfDifficulty);
    return d < difficultyButtons.size() ? difficultyButtons[d].get() : nullptr;
}

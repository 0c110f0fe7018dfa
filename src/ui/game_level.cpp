/*
 * Decides from the game manager's maxLevel whether a level button is open, dresses its image to
 * match and answers a press. The start hook makes that check and writes the one-based number on
 * the label. A press relies on the stored levelIsOpen, so a later change of maxLevel counts only
 * after CheckIfLevelIsOpen runs again.
 */
#include "ui/game_level.hpp"

#include <string>

#include "game/game_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/text.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/levels_controller.hpp"
#include "ui/menu_calls.hpp"

EVAC_DESCRIBE(GameLevel) {
    c.field("levelOnColor", &GameLevel::levelOnColor);
    c.field("levelOffColor", &GameLevel::levelOffColor);
    c.field("btn", &GameLevel::btn);
    c.field("indexOfLevel", &GameLevel::indexOfLevel);
    c.field("levelName", &GameLevel::levelName);
    c.field("levelOnSprite", &GameLevel::levelOnSprite);
    c.field("levelOffSprite", &GameLevel::levelOffSprite);
    c.field("lockedLabel", &GameLevel::lockedLabel);
    c.field("lockedText", &GameLevel::lockedText);
    c.op("CheckIfLevelIsOpen", &GameLevel::CheckIfLevelIsOpen);
    c.op("StartLevel", &GameLevel::StartLevel);
}

void GameLevel::OnStart() {
    CheckIfLevelIsOpen();
    if (auto* label = GetComponentInChildren<platform::Text>(true))
        label->text = u"Level " + std::u16string(platform::Utf8ToUtf16(std::to_string(indexOfLevel + 1)));
}

void GameLevel::CheckIfLevelIsOpen() {
    // Inclusive: with maxLevel 2 the indexes 0, 1 and 2 are open and 3 is locked.
    levelIsOpen = indexOfLevel <= GameManager::Of(world()).maxLevel;
    ChangeColor(levelIsOpen ? levelOnColor : levelOffColor);
    const platform::Sprite* picture = levelIsOpen ? levelOnSprite : levelOffSprite;
    if (auto* image = GetComponent<platform::Image>(); image && picture) image->sprite = picture;
}

void GameLevel::ChangeColor(platform::Color color) {
    if (auto* image = GetComponent<platform::Image>()) image->color = color;
}

std::u16string GameLevel::LockedNote() const {
    // One text for every button (the list copies one at run time): "{level}" is this one's number,
    // "{previous}" the one to win first.
    std::u16string out;
    for (std::size_t i = 0; i < lockedText.size(); ++i) {
        // Near the end of the text compare looks only at what is left, so a cut-off tag is copied
        // as plain characters. The jump of 6 and the loop's own step together pass the 7
        // characters of the tag.
        if (lockedText.compare(i, 7, u"{level}") == 0) {
            platform::AppendDecimal(out, indexOfLevel + 1);
            i += 6;
        } else if (lockedText.compare(i, 10, u"{previous}") == 0) {
            // The 0-based index is already the one-based number of the level before: index 3 is
            // level 4, and this writes 3.
            platform::AppendDecimal(out, indexOfLevel);
            i += 9;
        } else {
            out.push_back(lockedText[i]);
        }
    }
    return out;
}

void GameLevel::StartLevel() {
    if (!levelIsOpen) {
        // Still no sound and no level; only the note of what opens it.
        if (platform::Text* label = lockedLabel.get()) label->text = LockedNote();
        return;
    }
    menus::Click(world());
    // Set before SetUpLevel, which asks the game manager for the current mission.
    GameManager::Of(world()).level = indexOfLevel;
    if (auto* levels = menus::FindOrReport<LevelsController>(*this, "LevelsController")) levels->SetUpLevel();
}

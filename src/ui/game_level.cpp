/*
 * Decides whether a level button can be played by comparing its index with the highest level
 * reached, and shows the result through colour and picture. The check runs at start and can be run
 * again by name; StartLevel relies on the flag it left behind. Pressing an open button stores the
 * level in GameManager and hands over to LevelsController for the briefing.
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
    c.field("LevelOnColor", &GameLevel::LevelOnColor);
    c.field("LevelOffColor", &GameLevel::LevelOffColor);
    c.field("btn", &GameLevel::btn);
    c.field("IndexOfLevel", &GameLevel::IndexOfLevel);
    c.field("LevelName", &GameLevel::LevelName);
    c.field("LevelOnSprite", &GameLevel::LevelOnSprite);
    c.field("LevelOffSprite", &GameLevel::LevelOffSprite);
    c.op("CheckIfLevelIsOpen", &GameLevel::CheckIfLevelIsOpen);
    c.op("StartLevel", &GameLevel::StartLevel);
}

void GameLevel::OnStart() {
    CheckIfLevelIsOpen();
    if (auto* label = GetComponentInChildren<platform::Text>(true))
        label->text = u"Level " + std::u16string(platform::Utf8ToUtf16(std::to_string(IndexOfLevel + 1)));
}

void GameLevel::CheckIfLevelIsOpen() {
    // With max_level 2 the buttons of index 0, 1 and 2 are open and index 3 is locked; with
    // max_level 0 just the first level is open.
    LevelIsOpen = IndexOfLevel <= GameManager::Instance().max_level;
    ChangeColor(LevelIsOpen ? LevelOnColor : LevelOffColor);
    const platform::Sprite* picture = LevelIsOpen ? LevelOnSprite : LevelOffSprite;
    if (auto* image = GetComponent<platform::Image>(); image && picture) image->sprite = picture;
}

void GameLevel::ChangeColor(platform::Color color) {
    if (auto* image = GetComponent<platform::Image>()) image->color = color;
}

void GameLevel::StartLevel() {
    if (!LevelIsOpen) return;
    menus::Click(world());
    // The level is stored before SetUpLevel runs, because the briefing is filled from
    // GameManager's current mission.
    GameManager::Instance().level = IndexOfLevel;
    if (auto* levels = menus::FindOrReport<LevelsController>(*this, "LevelsController")) levels->SetUpLevel();
}

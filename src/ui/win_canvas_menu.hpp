#pragma once
#include <string>

#include "platform/core/ref.hpp"
#include "ui/base_menu.hpp"

namespace platform {
class Text;
}

// The win screen; its object carries the canvas the level controller shows when the level is won.
class WinCanvasMenu : public MenuInGame {
  public:
    // The next level's briefing, or the end of the game after the last level; the main menu after a level
    // outside the list (a generated one, the level of the day).
    void OnNextLevel();
    // As the screen comes up: a level with its own mission leads back to the menu, and its way-on button
    // says so (`ownMissionNextText` in `nextLabel`, both designer); a listed level's keeps its text.
    void Prepare(bool ownMission);

    platform::Ref<platform::Text> nextLabel;
    std::u16string ownMissionNextText;
};

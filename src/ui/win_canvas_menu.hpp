#pragma once
#include "ui/base_menu.hpp"

// The win screen; its object carries the canvas the level controller shows when the level is won.
class WinCanvasMenu : public MenuInGame {
  public:
    // The next level's briefing, or the end of the game after the last level; the main menu after a level
    // outside the list (a generated one, the level of the day).
    void OnNextLevel();
};

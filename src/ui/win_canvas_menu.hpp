#pragma once
#include "ui/menu_in_game.hpp"

// The win screen; its object carries the canvas the level controller shows when the level is won.
class WinCanvasMenu : public MenuInGame {
  public:
    // The next level's briefing, or the end of the game after the last level.
    void OnNextLevel();
};

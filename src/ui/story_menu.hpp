#pragma once
#include "ui/base_menu.hpp"

// The story screen after a new game's difficulty: on to the level list, or back to the main menu.
class StoryMenu : public BaseMenu {
  public:
    void PressYes();
    void PressNo();
};

#pragma once
#include "platform/core/component.hpp"

// The base of every menu: the way back to the main menu.
class BaseMenu : public platform::Component {
  public:
    // Click, then "MainMenu".
    virtual void ExitMainMenu();
};

// The menus inside a level share their ways out. Each puts the time scale back to 1 first (the pause
// menu stops it), and none of them plays the click. The button pressed is traced by the interface.
class MenuInGame : public BaseMenu {
  public:
    // Time scale 1, then "MainMenu".
    void ExitMainMenu() override;
    // Time scale 1, then "Loading": the unchanged level again.
    virtual void Replay();
    // Time scale 1, save, level 0, then "MainMenu".
    virtual void Exit();
    // Time scale 1, save, then "Levels" (or "Loading" past the last level, which leads to "Finish").
    virtual void GoLevels();
};

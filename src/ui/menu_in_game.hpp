#pragma once
#include "platform/core/component.hpp"

// The ways out of a level shared by the pause menu, the win screen and the failure screen. Every way
// out puts the time scale back to 1 before the next scene loads. Bound to buttons in the level data;
// they play no click sound.
class MenuInGame : public platform::Component {
  public:
    virtual void ExitMainMenu();
    // The same level again, through the loading screen; nothing is saved.
    virtual void Replay();
    // Saves, forgets the level and goes to the main menu.
    virtual void Exit();
    // Saves and goes to the level list (the briefing of `level` when above 0), or through the loading
    // screen to the end of the game after the last level.
    virtual void GoLevels();

  protected:
    // The trace's record of a menu button.
    void TraceButton(const char* name);
};

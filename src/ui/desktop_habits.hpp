#pragma once
#include <string>

#include "game/singleton.hpp"
#include "platform/core/component.hpp"

// Keyboard and window habits on top of the touch controls, on the persistent objects so that every
// scene has them: P, and Escape that no shown menu took, pause a level through its pause menu; so does
// the window losing the focus. Scenes without a pause menu are left alone.
class DesktopHabits : public platform::Component {
  public:
    static inline SingletonSlot<DesktopHabits> instance;

    // The pause menu's class and operation, called by name (the in-game menus are their own subsystem).
    std::string pauseMenuClass = "PopUpMenu";
    std::string pauseOperation = "Pause";

    void OnCreate() override;
    void OnFrame() override;
};

#pragma once
#include <string>
#include "platform/core/one_per_world.hpp"

#include "platform/core/component.hpp"

// Keyboard and window habits on top of the touch controls, on the persistent objects so that every
// scene has them: P, and Escape that no shown menu took, pause a level through its pause menu; so does
// the window losing the focus. P again, from the pause menu, resumes. Scenes without a pause menu are
// left alone.
class DesktopHabits : public platform::Component {
  public:
    // The world's one DesktopHabits (a default, unregistered one when the scene has none).
    static DesktopHabits& Of(platform::World& world) {
        return platform::OnePerWorld<DesktopHabits>::In(world).Get();
    }
    static DesktopHabits* Registered(platform::World& world) {
        return platform::OnePerWorld<DesktopHabits>::In(world).registered();
    }

    // The pause menu's class and operation, called by name (the in-game menus are their own subsystem).
    std::string pauseMenuClass = "PopUpMenu";
    std::string pauseOperation = "Pause";
    std::string resumeOperation = "ResumeFromKey";  // P while paused

    void OnCreate() override;
    void OnFrame() override;
};

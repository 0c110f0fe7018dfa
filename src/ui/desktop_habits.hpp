#pragma once
#include "game/singleton.hpp"
#include "platform/core/component.hpp"

// Keyboard and window habits on top of the touch controls, on the persistent objects so that every
// scene has them: P, and Escape that no shown menu took, pause a level through its pause menu; so does
// the window losing the focus. Scenes without a pause menu are left alone.
class DesktopHabits : public platform::Component {
  public:
    static inline SingletonSlot<DesktopHabits> instance;

    void OnCreate() override;
    void OnFrame() override;
};

#pragma once
#include "platform/core/ref.hpp"
#include "ui/base_menu.hpp"

namespace platform {
class Canvas;
}

// The pause menu: Pause() shows it and stops the level's time (sound plays on), except over the level's
// win or failure screen; Continue() resumes. The pause key pressed again resumes too, but only from the
// menu itself (ResumeFromKey): with the settings screen over it, the key stays the settings' business.
class PopUpMenu : public MenuInGame {
  public:
    platform::Ref<platform::Canvas> popUpMenuCanvas;  // (designer)

    void Pause();
    void Continue();
    // Continue() when the menu is shown and holds the keyboard focus; else nothing.
    void ResumeFromKey();
};

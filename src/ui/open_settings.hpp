#pragma once
#include <string>

#include "platform/core/component.hpp"

// Opens the run's settings screen (SettingsMenu): on a button, when it is clicked; with `atStart`, as
// soon as the scene starts (a scene that is only the settings screen). The main menu's and the pause
// menu's buttons carry one, so neither needs to know where the screen lives.
class OpenSettings : public platform::Component {
  public:
    bool atStart = false;
    std::string backScene;  // loaded when the screen is closed; empty: back to the menu under it

    void Open();
    void OnStart() override;
};

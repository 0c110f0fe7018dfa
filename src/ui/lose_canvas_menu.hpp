#pragma once
#include "platform/core/ref.hpp"
#include "ui/base_menu.hpp"

namespace platform {
class Canvas;
}

// The failure screen; its object carries the canvas the level controller shows when the level is
// failed. Adds a change of difficulty that replays the level.
class LoseCanvasMenu : public MenuInGame {
  public:
    // The canvas beside the difficulty menu (LevelOfDifficultyMenu, reached by class name), found at start.
    platform::Ref<platform::Canvas> levelOfDifficultyCanvas;

    void OnStart() override;
    void OnChangeLevelOfDifficulty();
};

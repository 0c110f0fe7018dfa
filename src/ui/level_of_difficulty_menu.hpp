#pragma once
#include "platform/core/ref.hpp"
#include "ui/base_menu.hpp"

namespace platform {
class Text;
}

// The difficulty choice, in the main menu (then the story) and on the failure screen (then the level
// again).
class LevelOfDifficultyMenu : public MenuInGame {
  public:
    platform::Ref<platform::Text> label;  // shows the current difficulty

    // d: 0 easy, 1 medium, 2 hard.
    void SetLevelOfDifficultyMainMenu(int difficulty);
    void SetLevelOfDifficulty(int difficulty);
    // "Current level of difficulty: Normal" / "Hard" / "Legend"; another value leaves the text as it is.
    void SetText();
    // Hides the choice (its own canvas), back to the screen under it.
    void Close();
};

#pragma once
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/ui/first_focus.hpp"
#include "ui/base_menu.hpp"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

// The difficulty choice, in the main menu (then the story) and on the failure screen (then the level
// again). On its canvas's object: it opens with the focus on the current difficulty's button.
class LevelOfDifficultyMenu : public MenuInGame, public platform::FirstFocus {
  public:
    platform::Ref<platform::Text> label;  // shows the current difficulty
    // The buttons of the difficulties 0, 1 and 2, in that order (designer).
    std::vector<platform::Ref<platform::GameObject>> difficultyButtons;

    // d: 0 easy, 1 medium, 2 hard.
    void SetLevelOfDifficultyMainMenu(int difficulty);
    void SetLevelOfDifficulty(int difficulty);
    // "Current level of difficulty: Normal" / "Hard" / "Legend"; another value leaves the text as it is.
    void SetText();
    // Hides the choice (its own canvas), back to the screen under it.
    void Close();

    platform::GameObject* ChooseFirstFocus() override;
};

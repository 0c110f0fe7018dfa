#pragma once
#include "platform/core/ref.hpp"
#include "ui/base_menu.hpp"

namespace platform {
class Button;
class Canvas;
}  // namespace platform

// The main menu: new game (asking first over saved progress), difficulty, continue, help and quit.
class MainMenu : public BaseMenu {
  public:
    platform::Ref<platform::Canvas> levelOfDifficultyCanvas;  // found at start: the difficulty menu's canvas
    platform::Ref<platform::Canvas> newGameQuestionCanvas;
    platform::Ref<platform::Canvas> quitGameQuestionCanvas;
    platform::Ref<platform::Button> continueButton;

    void StartNewGame();
    void NewGameYes();
    void NewGameNo();
    void Continue();
    void Help();
    void Exit();
    void QuitGameYes();
    void QuitGameNo();
    // Leaves the difficulty choice without choosing (its back button and Escape).
    void CloseLevelOfDifficulty();
    bool CheckGameProgress() const;

    void OnStart() override;

  private:
    void SetDifficultyText();
};

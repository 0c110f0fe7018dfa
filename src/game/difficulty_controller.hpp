#pragma once
#include "platform/core/component.hpp"

// Copies the current mission's numbers for the chosen difficulty into the tuning registry at level start.
class DifficultyController : public platform::Component {
  public:
    enum class DifficultyLevel : int { easy = 0, medium = 1, hard = 2 };
    DifficultyLevel currentDifficultyLevel = DifficultyLevel::easy;

    void ApplyDifficultySettings();
};

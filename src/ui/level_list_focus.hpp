#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/first_focus.hpp"

class GameLevel;

// On the level list's canvas: the list opens with the focus on the selected level (the one whose
// briefing was open, or the one just won) when it is open, else on the first open level.
class LevelListFocus : public platform::Component, public platform::FirstFocus {
  public:
    std::vector<platform::Ref<GameLevel>> levels;  // the list's level buttons (designer)

    platform::GameObject* ChooseFirstFocus() override;
};

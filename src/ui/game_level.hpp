#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class Button;
class Sprite;
class Text;
}  // namespace platform

// A level button of the level list: open up to the highest unlocked level, locked beyond it.
class GameLevel : public platform::Component {
  public:
    platform::Color levelOnColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color levelOffColor{0.5f, 0.5f, 0.5f, 1.0f};
    platform::Ref<platform::Button> btn;  // not used
    int indexOfLevel = 0;                 // 0-based
    bool levelIsOpen = false;             // set at start
    std::string levelName;                // not read
    // Pictures of the open and the locked button; null keeps the image's own.
    const platform::Sprite* levelOnSprite = nullptr;
    const platform::Sprite* levelOffSprite = nullptr;
    // Pressed while locked, the button puts `lockedText` in `lockedLabel` (both designer): how to open it.
    // "{level}" in it stands for this level's number, "{previous}" for the one before.
    platform::Ref<platform::Text> lockedLabel;
    std::u16string lockedText;

    std::u16string LockedNote() const;

    void CheckIfLevelIsOpen();
    void ChangeColor(platform::Color color);
    // An open level: click, select it and open its briefing. A locked one only shows lockedText.
    void StartLevel();

    void OnStart() override;
};

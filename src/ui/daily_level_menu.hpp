#pragma once
#include <string>
#include <vector>

#include "platform/core/ref.hpp"
#include "ui/base_menu.hpp"

namespace platform {
class Canvas;
class Text;
}  // namespace platform

// The main menu's briefing of the level of the day: the date, the goals of its mission, the difficulty it
// is played on (the one chosen in the main menu) and the day's best time from the progress store; Play
// loads it ("daily-YYYYMMDD", today's by the universal date).
class DailyLevelMenu : public BaseMenu {
  public:
    platform::Ref<platform::Canvas> briefing;
    platform::Ref<platform::Text> dateText;
    platform::Ref<platform::Text> killText;    // the mission's zombies to kill
    platform::Ref<platform::Text> sampleText;  // the mission's samples to collect
    platform::Ref<platform::Text> difficultyText;
    platform::Ref<platform::Text> bestText;
    std::vector<std::string> difficultyNames;  // Normal, Hard, Legend (designer)

    // Fills the briefing for today and shows it.
    void Open();
    void Play();
    void Close();

    int date() const { return date_; }

  private:
    int date_ = 0;
};

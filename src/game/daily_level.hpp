#pragma once
#include <optional>
#include <string>

#include "platform/core/component.hpp"

namespace platform {
class SettingsStore;
}

// The level of the day, on its level controller: the day it is the level of, and its best time, kept in
// the progress store under "daily_best_YYYYMMDD" in milliseconds (the fastest win of that day, over every
// difficulty).
class DailyLevel : public platform::Component {
  public:
    int date = 0;  // YYYYMMDD (set by the level's maker)

    void OnStart() override;
    // The level is won now: its time since the start is kept if it is the day's best. Traced as
    // `daily_won {date,milliseconds,best}`.
    void Won();

    static std::string BestKey(int date);
    static std::optional<int> BestMilliseconds(const platform::SettingsStore* store, int date);
    // "1:23.4", or "none yet".
    static std::string ShowTime(std::optional<int> milliseconds);

  private:
    double started_ = 0.0;
};

#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Text;
}

// On the mission HUD: while the kill goal is the last one missing (every sample in, zombies still to
// kill), a line that says how many more, so that a player waiting by the helicopter knows what it waits
// for. `format` holds "{n}" where the number goes; `formatOne` is used for the last one.
class LastGoalText : public platform::Component {
  public:
    platform::Ref<platform::Text> label;
    std::u16string format;     // "Kill {n} more zombies to call the helicopter"
    std::u16string formatOne;  // "Kill 1 more zombie to call the helicopter"

    void OnStart() override;
    void OnFrame() override;

    // The line for n zombies still to kill.
    std::u16string Line(int n) const;
    // The same, written over `out`.
    void Fill(int n, std::u16string& out) const;

  private:
    int shown_ = -1;  // the number on the line now; 0: hidden
};

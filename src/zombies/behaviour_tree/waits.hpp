#pragma once
#include <string>

#include "zombies/behaviour_tree/bt_node.hpp"

namespace platform {
struct Time;
}

namespace Ramora {

// Runs for `seconds` of game time (the clock's scaled time since start; stands still at time scale 0),
// counted from its first tick, which already counts: Wait(0) succeeds at once. After its Success the next
// tick starts a new wait.
class Wait : public BTNode {
  public:
    Wait(const platform::Time& clock, float seconds) : seconds(seconds), clock_(&clock) {}

    std::string ToString() const override;
    BTState Tick() override;

    float seconds = 0.0f;
    double future = -1.0;  // game time of the deadline, seconds; -1 = not running

  protected:
    double now() const;

  private:
    const platform::Time* clock_;
};

// A Wait that fails at once when `condition` (fixed at construction) is true. Writes "WaitWithCondition"
// to the log (info level) on every tick.
class WaitWithCondition : public Wait {
  public:
    WaitWithCondition(const platform::Time& clock, float seconds, bool condition)
        : Wait(clock, seconds), condition(condition) {}

    BTState Tick() override;

    bool condition = false;
};

}  // namespace Ramora

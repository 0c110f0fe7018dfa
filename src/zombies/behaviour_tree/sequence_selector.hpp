#pragma once
#include "zombies/behaviour_tree/branch.hpp"

namespace Ramora {

// Ticks one child per tick. A success moves on to the next child (Continue), and after the last one the
// sequence succeeds and starts over; a failure or an abort rewinds it and is passed up at once.
// An empty sequence succeeds.
class Sequence : public Branch {
  public:
    BTState Tick() override;
};

// Ticks one child per tick. A failure moves on to the next child (Continue), and after the last one the
// selector fails and starts over; a success or an abort rewinds it and is passed up at once.
// An empty selector fails.
class Selector : public Branch {
  public:
    BTState Tick() override;
};

// Sequence and Selector answer a child result outside the four states with this error log line, then
// rewind and fail (the game throws nothing).
inline constexpr const char* kImpossibleResultMessage = "This should never happen, but clearly it has.";

}  // namespace Ramora

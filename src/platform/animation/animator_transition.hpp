#pragma once
#include <vector>

namespace platform {

// greater/less: floats and ints; equals/notEqual: ints; if/ifNot: bools, if also triggers.
enum class ConditionMode { Greater, Less, Equals, NotEqual, If, IfNot };

struct TransitionCondition {
    int parameter = 0;  // index into AnimatorController::parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;  // compared with floats; ints compare with the rounded value
};

// A move to another state of the same layer, taken when every condition holds and, with an exit time,
// once the state's normalized time has reached it. Taking it resets the triggers its conditions use.
struct AnimatorTransition {
    int destination = 0;  // index into the layer's states
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.0f;  // normalized time of the source state (1 = end of its first pass)
    float duration = 0.0f;  // seconds; sprite animation does not blend, so every transition is instant
    bool canTransitionToSelf = true;  // any-state transitions only: may restart the state already playing
};

}  // namespace platform

#pragma once
#include <string>
#include <vector>

#include "platform/animation/animator_state.hpp"
#include "platform/animation/animator_transition.hpp"

namespace platform {

// One state machine of a controller. Layers are played in order; where several set the sprite in a
// frame, the last layer with a weight above 0 wins.
struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;  // 0..1
    int entryState = 0;          // index into `states`: where the layer starts
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;  // checked before the current state's own transitions

    int FindState(int hash) const;  // by short-name or full-path hash; -1 when absent
};

}  // namespace platform

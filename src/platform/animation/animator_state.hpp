#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animator_transition.hpp"
#include "platform/animation/state_hook.hpp"

namespace platform {

class AnimationClip;
struct ClassInfo;

// A state hook as authored on a state: its class and a prototype holding the authored fields. Every
// animator gets its own copy (ClassInfo::CopyFields from the prototype).
struct StateHookDescription {
    const ClassInfo* type = nullptr;
    std::unique_ptr<StateHook> prototype;
};

struct AnimatorState {
    std::string name;
    int shortNameHash = 0;                // StringToHash("State")
    int fullPathHash = 0;                 // StringToHash("Layer.State")
    const AnimationClip* clip = nullptr;  // null: an empty state, one pass of which lasts 1 s
    float speed = 1.0f;                   // playback factor, 0 or more
    int speedParameter = -1;              // index of a float parameter multiplying `speed`, or -1
    bool loop = false;                    // false: playback holds on the clip's last frame
    std::vector<StateHookDescription> hooks;
    std::vector<AnimatorTransition> transitions;

    // Seconds of one pass at speed 1.
    float clipLength() const;
};

}  // namespace platform

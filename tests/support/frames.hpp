#pragma once
// The game's fixed step as the tests take it: a world advanced by whole frames of 1/60 s.
#include "platform/core/world.hpp"

namespace test_support {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

inline void StepFrames(platform::World& world, int frames = 1) {
    for (int i = 0; i < frames; ++i)
        world.Step(kFrameSeconds);
}

// The whole frames nearest to `seconds`.
inline int FramesIn(float seconds) {
    return static_cast<int>(seconds * 60.0f + 0.5f);
}

}  // namespace test_support

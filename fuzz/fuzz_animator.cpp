// Animator controllers (states, transitions, parameters, their own clips) and stand-alone clips.
#include "fuzz_support.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"

// The low bit of the first byte picks the kind and the rest becomes the file: 0x02 tests a
// controller, 0x03 a clip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const bool clip = data[0] & 1;
    fuzz::Put(clip ? "animators/clips/fuzz.json" : "animators/fuzz.json", fuzz::Bytes(data + 1, size - 1));
    platform::World world(fuzz::DataCopy(), 1);
    // DataError is the one accepted refusal; an exception of another type escapes and ends the run
    // as a finding.
    try {
        if (clip)
            world.assets().Get<platform::AnimationClip>("fuzz");
        else
            world.assets().Get<platform::AnimatorController>("fuzz");
    } catch (const platform::DataError&) {
    }
    return 0;
}

#include "level/autoplay/controls.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"

namespace {

// What the game sees of the keys, frame by frame: 'D' went down, 'u' went up, '-' neither.
std::string Seen(platform::World& world, platform::Key key) {
    const platform::Input& input = platform::Input::Of(world);
    return input.GetKeyDown(key) ? "D" : input.GetKeyUp(key) ? "u" : "-";
}

// A jump asked for frame after frame reaches the game as a new press every other frame: down, up, down.
// Held, the same key would go down once and never again.
TEST(AutoplayControls, ATapAskedForEveryFrameIsANewPressEveryOtherFrame) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    AutoplayControls keys;
    std::string tapped, held;
    for (int frame = 0; frame < 6; ++frame) {
        keys.Tap(platform::Key::space);
        keys.Hold(platform::Key::right, true);
        keys.Flush(world);
        world.Step(1.0f / 60.0f);
        tapped += Seen(world, platform::Key::space);
        held += Seen(world, platform::Key::right);
    }
    EXPECT_EQ(tapped, "DuDuDu");
    EXPECT_EQ(held, "D-----");
}

// A tap asked for once, while the key is still down from the last, is not lost: it comes a frame later.
TEST(AutoplayControls, ATapAskedForWhileTheKeyIsDownComesNextFrame) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    AutoplayControls keys;
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        if (frame == 0 || frame == 1) keys.Tap(platform::Key::q);
        keys.Flush(world);
        world.Step(1.0f / 60.0f);
        seen += Seen(world, platform::Key::q);
    }
    EXPECT_EQ(seen, "DuDu-");
    // Let go of everything: nothing more is pressed.
    keys.Tap(platform::Key::space);
    keys.Release();
    keys.Flush(world);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Seen(world, platform::Key::space), "-");
}

}  // namespace

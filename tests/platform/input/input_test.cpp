/*
 * Checks how Input turns queued key, pointer and window events into the state one frame reads.
 * Events are handed over between frames, and world.Step works out from them what is held, what
 * went down and what went up. Most tests therefore queue, step and then read. The edges last for
 * one frame, so a test that needs a clean edge steps once more before it looks again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using platform::Key;

// One frame: the key events queued before it, and what the frame then reads for the key.
struct KeyFrame {
    // The order matters, because a down followed by an up ends differently from an up followed by
    // a down.
    std::vector<bool> events;  // true = down, false = up
    bool held, wentDown, wentUp;
};
// The frames of a story share one world, so each starts from the keys the frame before left held.
struct KeyStory {
    const char* name;
    std::vector<KeyFrame> frames;
};

class InputKeyEdges : public ::testing::TestWithParam<KeyStory> {};

TEST_P(InputKeyEdges, AreComputedOncePerFrameFromTheQueuedEvents) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& input = platform::Input::Of(world);
    int frame = 0;
    for (const KeyFrame& f : GetParam().frames) {
        // All events of the frame go in before the single step, which is what lets several changes
        // fall between two frames.
        for (bool down : f.events)
            input.SetKey(Key::lctrl, down);
        world.Step(kFrame);
        ++frame;
        EXPECT_EQ(input.GetKey(Key::lctrl), f.held) << GetParam().name << ", frame " << frame;
        EXPECT_EQ(input.GetKeyDown(Key::lctrl), f.wentDown) << GetParam().name << ", frame " << frame;
        EXPECT_EQ(input.GetKeyUp(Key::lctrl), f.wentUp) << GetParam().name << ", frame " << frame;
    }
}

// Edges come from the events and not from comparing `held` between frames. A down and up between
// two frames ends with held false, yet both edges are true, so a quick tap is not lost. A key
// already held that goes up and down again stays held and also shows both edges. A down for a held
// key, or an up for a free one, changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Input, InputKeyEdges,
    ::testing::Values(KeyStory{"press, hold, release",
                               {{{true}, true, true, false},
                                {{}, true, false, false},
                                {{false}, false, false, true},
                                {{}, false, false, false}}},
                      KeyStory{"down and up between two frames",
                               {{{true, false}, false, true, true}, {{}, false, false, false}}},
                      KeyStory{"a repeated down is no new press",
                               {{{true}, true, true, false}, {{true}, true, false, false}}},
                      KeyStory{"an up without a down is nothing", {{{false}, false, false, false}}},
                      KeyStory{"up and down again between frames",
                               {{{true}, true, true, false}, {{false, true}, true, true, true}}}));

TEST(Input, BothArrowsHeldAreBothReportedAndReleaseOneAtATime) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& input = platform::Input::Of(world);
    input.SetKey(Key::right, true);
    world.Step(kFrame);
    input.SetKey(Key::left, true);
    world.Step(kFrame);
    EXPECT_TRUE(input.GetKey(Key::right));
    EXPECT_TRUE(input.GetKey(Key::left));
    EXPECT_TRUE(input.GetKeyDown(Key::left));
    // Right went down a frame earlier, so it is still held but its down edge is over.
    EXPECT_FALSE(input.GetKeyDown(Key::right));
    input.SetKey(Key::left, false);
    world.Step(kFrame);
    EXPECT_TRUE(input.GetKeyUp(Key::left));
    EXPECT_TRUE(input.GetKey(Key::right));
    EXPECT_FALSE(input.GetKeyUp(Key::right));
}

TEST(Input, KeysReadTheSameByNameAndUnknownNamesAreReported) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& input = platform::Input::Of(world);
    // Each name must survive the trip to a Key and back, and reading by name must give the same
    // answer as reading by Key.
    for (const char* name : {"space", "right", "left", "lctrl", "down", "q", "tab", "escape"}) {
        const auto key = platform::KeyFromName(name);
        ASSERT_TRUE(key) << name;
        EXPECT_EQ(platform::KeyName(*key), name);
        input.SetKey(*key, true);
        world.Step(kFrame);
        EXPECT_TRUE(input.GetKeyDown(name)) << name;
        EXPECT_TRUE(input.GetKey(name)) << name;
        // This release is applied by the step of the next round, which looks at a different key,
        // so it does not disturb that check.
        input.SetKey(*key, false);
    }
    platform::LogCapture log;
    // Names are matched with their case, so "Space" is not "space". An unknown name reads as not
    // held and is logged as an error, which makes a typing mistake visible.
    EXPECT_FALSE(input.GetKey("Space"));
    EXPECT_TRUE(log.contains(platform::LogLevel::error, "unknown key name 'Space'"));
}

TEST(Input, ReleaseAllLetsGoOfHeldKeysAndPointers) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& input = platform::Input::Of(world);
    input.SetKey(Key::right, true);
    input.PointerDown(4, 10, 20);
    world.Step(kFrame);
    // The releases show up as ordinary up edges after the next step, so code that waits for a key
    // or finger to lift still gets its signal.
    input.ReleaseAll();
    world.Step(kFrame);
    EXPECT_TRUE(input.GetKeyUp(Key::right));
    ASSERT_TRUE(input.pointer(4));
    EXPECT_TRUE(input.pointer(4)->wentUp);
}

TEST(Input, FingersExistWhileTheyTouchAndTheMouseStays) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& input = platform::Input::Of(world);
    // A whole touch falls between two frames: down, move and up for finger 3, plus one mouse move,
    // make the four events counted below.
    input.PointerDown(3, 100, 200);
    input.PointerMove(3, 110, 210);
    input.PointerUp(3, 120, 220);
    input.PointerMove(platform::kMousePointer, 5, 6);
    world.Step(kFrame);
    ASSERT_EQ(input.pointerEvents().size(), 4u);
    // The finger has already lifted but can still be found in this frame, with both edges set and
    // its last position. Otherwise a quick tap would never be seen.
    const platform::PointerState* finger = input.pointer(3);
    ASSERT_TRUE(finger);
    EXPECT_TRUE(finger->wentDown);
    EXPECT_TRUE(finger->wentUp);
    EXPECT_FALSE(finger->held);
    EXPECT_EQ(finger->position, (platform::Vec2{120, 220}));
    world.Step(kFrame);
    EXPECT_EQ(input.pointer(3), nullptr) << "a lifted finger is gone the frame after";
    ASSERT_TRUE(input.pointer(platform::kMousePointer));
    EXPECT_EQ(input.pointer(platform::kMousePointer)->position, (platform::Vec2{5, 6}));
    // The event list covers one frame only, and nothing was queued before this step.
    EXPECT_TRUE(input.pointerEvents().empty());
}

}  // namespace

namespace {

// Fills in the key symbol and leaves the scancode at zero, so Input has to recognise the key by
// its symbol.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

TEST(InputWindowEvents, KeysIgnoreAutoRepeatAndFingersScaleToTheOutput) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& input = platform::Input::Of(world);
    input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_LEFT));
    world.Step(kFrame);
    // The held key repeats, and a release marked as a repeat follows. If either counted, the key
    // would show a new edge or drop out while the player still holds it.
    input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_LEFT, 1));
    input.HandleSdlEvent(KeyEvent(SDL_KEYUP, SDLK_LEFT, 1));
    world.Step(kFrame);
    EXPECT_TRUE(input.GetKey(Key::left)) << "repeats are neither presses nor releases";
    EXPECT_FALSE(input.GetKeyDown(Key::left));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 9;
    // SDL gives finger positions as fractions of the window: 0.25 of 1280 is 320 and 0.5 of 720 is
    // 360.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    input.HandleSdlEvent(finger);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleSdlEvent(lost);
    world.Step(kFrame);
    // The focus is lost in the same frame as the touch, and the finger can still be read with its
    // position.
    ASSERT_TRUE(input.pointer(9));
    EXPECT_EQ(input.pointer(9)->position, (platform::Vec2{320, 360})) << "fractions of a 1280 x 720 output";
    EXPECT_TRUE(input.GetKeyUp(Key::left)) << "losing the focus lets go of the keys";
}

}  // namespace

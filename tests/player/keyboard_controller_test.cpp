/*
 * Checks frame by frame how held keys become the soldier's X, fire and crawl state. Most of it is
 * a table of stories: before each step the listed key changes are applied, and after it the three
 * values are compared. A key stays as it was until a later frame changes it. A separate test stops
 * the world's time and checks what becomes of keys pressed or released around the pause.
 */
#include "player/keyboard_controller.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "player/my_player_ui_controller.hpp"

namespace {

using platform::Key;

// One frame of keyboard play: keys that change before it, and the state expected after it.
struct KeyFrame {
    // An empty list is a frame in which held keys stay held, not one without keys.
    std::vector<std::pair<Key, bool>> changes;
    float x;
    // Fire and crawl default to false, so a story that only walks gives just its changes and X.
    bool fire = false;
    bool crawl = false;
};

// The name becomes part of the test's name, so it must be unique in the suite and hold only
// letters, digits or underscores.
struct KeyStory {
    const char* name;
    std::vector<KeyFrame> frames;
};

class KeyboardStories : public ::testing::TestWithParam<KeyStory> {
  protected:
    KeyboardStories() {
        input = &platform::Input::Of(world);
        controls = world.CreateObject("soldier")->AddComponent<MyPlayerUIController>();
        world.CreateObject("keyboard")->AddComponent<KeyboardController>();
        // One frame passes first, so a story's frame 0 is not the components' first frame.
        world.Step(1.0f / 60.0f);
    }
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    platform::Input* input = nullptr;
    MyPlayerUIController* controls = nullptr;
};

TEST_P(KeyboardStories, TheStateFollowsTheKeys) {
    int frame = 0;
    for (const KeyFrame& f : GetParam().frames) {
        // The changes are made before the single step, so two arrows listed together arrive in the
        // same frame.
        for (auto [key, down] : f.changes)
            input->SetKey(key, down);
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(controls->X, f.x) << "frame " << frame;
        EXPECT_EQ(controls->fireIsPressed, f.fire) << "frame " << frame;
        EXPECT_EQ(controls->crawlIsPressed, f.crawl) << "frame " << frame;
        ++frame;
    }
}

// A released arrow writes 0 for its frame even if the other is still held, and the held one counts
// again a frame later. With both down X is -1; left goes up and X is 0; the next frame, with no
// change, gives 1. Releasing right instead gives -1, 0, -1.
INSTANTIATE_TEST_SUITE_P(
    Controls, KeyboardStories,
    ::testing::Values(
        KeyStory{"RightWalksUntilReleased",
                 {{{{Key::right, true}}, 1}, {{}, 1}, {{{Key::right, false}}, 0}, {{}, 0}}},
        KeyStory{"WithBothArrowsLeftWins", {{{{Key::right, true}, {Key::left, true}}, -1}, {{}, -1}}},
        KeyStory{"ReleasingOneOfTwoArrowsStopsForOneFrame",
                 {{{{Key::left, true}, {Key::right, true}}, -1}, {{{Key::left, false}}, 0}, {{}, 1}}},
        KeyStory{"ReleasingRightWhileLeftIsHeldAlsoStopsForOneFrame",
                 {{{{Key::left, true}, {Key::right, true}}, -1}, {{{Key::right, false}}, 0}, {{}, -1}}},
        KeyStory{"LeftControlFiresWhileHeld",
                 {{{{Key::lctrl, true}}, 0, true}, {{}, 0, true}, {{{Key::lctrl, false}}, 0, false}}},
        KeyStory{"DownArrowCrawlsWhileHeld",
                 {{{{Key::down, true}}, 0, false, true},
                  {{{Key::right, true}}, 1, false, true},
                  {{{Key::down, false}}, 1, false, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// With the level's time stopped (paused) presses do nothing, and neither do their releases once time
// runs again; a key held into the pause still stops the soldier when it is let go.
TEST(KeyboardGate, PressesWhilePausedActNeitherThenNorLater) {
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    platform::Input& input = platform::Input::Of(world);
    auto* controls = world.CreateObject("soldier")->AddComponent<MyPlayerUIController>();
    world.CreateObject("keyboard")->AddComponent<KeyboardController>();
    world.Step(1.0f / 60.0f);
    input.SetKey(Key::left, true);
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(controls->X, -1.0f);
    // Time stops while left is already held, so X must stay at -1 through the pause.
    world.time().timeScale = 0.0f;
    for (Key key : {Key::lctrl, Key::down, Key::right})
        input.SetKey(key, true);
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(controls->fireIsPressed);
    EXPECT_FALSE(controls->crawlIsPressed);
    EXPECT_EQ(controls->X, -1.0f) << "right was not taken; left is still held";
    world.time().timeScale = 1.0f;
    // Time runs again with the three keys still down. Fire stays off, so what counts is the frame
    // of the press and not the key being held.
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(controls->fireIsPressed) << "a press in the pause is not taken later";
    EXPECT_EQ(controls->X, -1.0f);
    input.SetKey(Key::left, false);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(controls->X, 0.0f) << "the key held into the pause stops him";
    // This press was never taken, and letting go of it must leave X at 0.
    input.SetKey(Key::right, false);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(controls->X, 0.0f);
}

}  // namespace

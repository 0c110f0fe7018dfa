/*
 * Feeds hand-made SDL keyboard, pad button and pad axis events to a world's Input and checks which
 * game keys they press, hold and release. The usual path is HandleSdlEvent, then one world.Step,
 * then reading the key, because the answers are those of the frame that just ran. The rebinding
 * tests instead change a Bindings table, pass it through a SettingsStore and look at what comes
 * back. The last test needs no world at all, only the text a PhysicalInput gives for itself.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/store/settings_store.hpp"
#include "support/temp_data_dir.hpp"

#include "support/sdl_events.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using platform::Input;
using platform::Key;
using platform::PhysicalInput;

// One row pairs the event that engages a physical control with the one that lets it go. An axis
// has no release event of its own, so its `up` is the same axis reporting 0.
struct Control {
    const char* name;
    SDL_Event down, up;
    Key key;
};

TEST(GamepadAndKeys, EveryDefaultControlDrivesItsGameKeyLikeTheKeyItself) {
    // SDL counts LEFTX up to the right and LEFTY up downwards, so 32767 means fully right or fully
    // down. Four rows lead to lctrl: pad X, the right trigger, F and Left Control.
    const Control controls[] = {
        {"pad A jumps", PadButtonEvent(true, SDL_CONTROLLER_BUTTON_A),
         PadButtonEvent(false, SDL_CONTROLLER_BUTTON_A), Key::space},
        {"pad X fires", PadButtonEvent(true, SDL_CONTROLLER_BUTTON_X),
         PadButtonEvent(false, SDL_CONTROLLER_BUTTON_X), Key::lctrl},
        {"right trigger fires", PadAxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000),
         PadAxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0), Key::lctrl},
        {"pad Y switches weapon", PadButtonEvent(true, SDL_CONTROLLER_BUTTON_Y),
         PadButtonEvent(false, SDL_CONTROLLER_BUTTON_Y), Key::q},
        {"start pauses", PadButtonEvent(true, SDL_CONTROLLER_BUTTON_START),
         PadButtonEvent(false, SDL_CONTROLLER_BUTTON_START), Key::escape},
        {"d-pad left runs", PadButtonEvent(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
         PadButtonEvent(false, SDL_CONTROLLER_BUTTON_DPAD_LEFT), Key::left},
        {"stick right runs", PadAxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 32767),
         PadAxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 0), Key::right},
        {"stick down crawls", PadAxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 32767),
         PadAxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 0), Key::down},
        {"F fires on a laptop", ScanEvent(true, SDL_SCANCODE_F), ScanEvent(false, SDL_SCANCODE_F),
         Key::lctrl},
        {"Left Control fires", ScanEvent(true, SDL_SCANCODE_LCTRL), ScanEvent(false, SDL_SCANCODE_LCTRL),
         Key::lctrl},
        {"D runs right", ScanEvent(true, SDL_SCANCODE_D), ScanEvent(false, SDL_SCANCODE_D), Key::right},
        {"Space jumps", ScanEvent(true, SDL_SCANCODE_SPACE), ScanEvent(false, SDL_SCANCODE_SPACE),
         Key::space},
    };
    for (const auto& c : controls) {
        // A fresh world for each row, so a key or edge left over from one control cannot make the
        // next one pass.
        platform::World world(EVAC_SOURCE_DATA_DIR, 1);
        auto& input = Input::Of(world);
        input.HandleSdlEvent(c.down);
        world.Step(kFrame);
        EXPECT_TRUE(input.GetKeyDown(c.key)) << c.name;
        EXPECT_TRUE(input.GetKey(c.key)) << c.name;
        // This frame gets no event. SDL reports a button or axis only when it changes, so the key
        // has to stay held from remembered state.
        world.Step(kFrame);
        EXPECT_TRUE(input.GetKey(c.key)) << c.name << ": held between events";
        input.HandleSdlEvent(c.up);
        world.Step(kFrame);
        EXPECT_TRUE(input.GetKeyUp(c.key)) << c.name;
        EXPECT_FALSE(input.GetKey(c.key)) << c.name;
    }
}

TEST(GamepadAndKeys, AGameKeyStaysHeldWhileAnyOfItsControlsIs) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& input = Input::Of(world);
    input.HandleSdlEvent(ScanEvent(true, SDL_SCANCODE_LCTRL));
    input.HandleSdlEvent(PadButtonEvent(true, SDL_CONTROLLER_BUTTON_X));
    world.Step(kFrame);
    // Only the keyboard half lets go. Pad X is bound to the same game key, so the key must stay
    // held and show no up edge, or firing would stutter when a player changes hands.
    input.HandleSdlEvent(ScanEvent(false, SDL_SCANCODE_LCTRL));
    world.Step(kFrame);
    EXPECT_TRUE(input.GetKey(Key::lctrl)) << "the pad still holds fire";
    EXPECT_FALSE(input.GetKeyUp(Key::lctrl));
    // The latest event was a keyboard release, so releases count for lastDevice as well as
    // presses. The pad release below turns it over to gamepad.
    EXPECT_EQ(input.lastDevice(), Input::Device::keyboard);
    input.HandleSdlEvent(PadButtonEvent(false, SDL_CONTROLLER_BUTTON_X));
    world.Step(kFrame);
    EXPECT_FALSE(input.GetKey(Key::lctrl));
    EXPECT_EQ(input.lastDevice(), Input::Device::gamepad);
}

TEST(GamepadAndKeys, AStickPressesPastItsThresholdAndLetsGoOnlyNearTheMiddle) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& input = Input::Of(world);
    struct Step {
        int value;
        bool right, left;
    };
    // 16000 presses, below 11000 releases; between them the stick keeps what it had.
    const Step steps[] = {{12000, false, false}, {17000, true, false},  {13000, true, false},
                          {9000, false, false},  {-20000, false, true}, {20000, true, false}};
    // All rows run in one world, so each result depends on the row before. 12000 comes from rest
    // and presses nothing, while 13000 comes after 17000 and stays pressed. The last row swings
    // from -20000 to 20000 in one event, which must let go of left and press right in the same
    // frame.
    for (const auto& s : steps) {
        input.HandleSdlEvent(PadAxisEvent(SDL_CONTROLLER_AXIS_LEFTX, s.value));
        world.Step(kFrame);
        EXPECT_EQ(input.GetKey(Key::right), s.right) << s.value;
        EXPECT_EQ(input.GetKey(Key::left), s.left) << s.value;
    }
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleSdlEvent(lost);
    world.Step(kFrame);
    EXPECT_FALSE(input.GetKey(Key::right)) << "a lost focus lets go of the pad too";
    // This is the value the stick had before the focus was lost. It must count as a new press, so
    // the stick cannot still be remembered as pushed to the right.
    input.HandleSdlEvent(PadAxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 20000));
    world.Step(kFrame);
    EXPECT_TRUE(input.GetKey(Key::right)) << "and the stick presses again afterwards";
}

TEST(GamepadAndKeys, ARebindingMovesTheControlAndSurvivesARestartThroughTheStore) {
    TempDataDir dir;
    const auto file = dir.path() / "settings.json";
    // The third value is a direction. It matters for an axis, where it is -1 or 1, and is 0 for
    // keys and buttons.
    const PhysicalInput f{PhysicalInput::Kind::key, SDL_SCANCODE_F, 0};
    const PhysicalInput j{PhysicalInput::Kind::key, SDL_SCANCODE_J, 0};
    {
        // The block stands for the first run of the game. Its store and bindings are gone at the
        // closing brace, so the second store can learn the changes from the file alone.
        platform::SettingsStore store(file);
        auto bindings = platform::Bindings::Defaults();
        bindings.Bind(Key::space, 2, f);  // F jumps now, so it no longer fires
        // Slot 1 is replaced and slot 0 left alone, which is what the check on Left Control at the
        // end relies on.
        bindings.Bind(Key::lctrl, 1, j);
        bindings.Save(store);
        EXPECT_EQ(bindings.Find(f), Key::space);
    }
    platform::SettingsStore store(file);
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& input = Input::Of(world);
    // Load must come before the events, since F and J are looked up in the table as it stands when
    // they are handled.
    input.bindings().Load(store);
    input.HandleSdlEvent(ScanEvent(true, SDL_SCANCODE_F));
    input.HandleSdlEvent(ScanEvent(true, SDL_SCANCODE_J));
    world.Step(kFrame);
    EXPECT_TRUE(input.GetKey(Key::space));
    EXPECT_TRUE(input.GetKey(Key::lctrl));
    EXPECT_TRUE(input.GetKey(Key::space) && input.bindings().Find(f) == Key::space);
    EXPECT_EQ(input.bindings().Of(Key::lctrl)[0],
              (PhysicalInput{PhysicalInput::Kind::key, SDL_SCANCODE_LCTRL, 0}))
        << "untouched slots keep their defaults";
}

TEST(GamepadAndKeys, StoredBindingsThatAreNotControlsAreIgnored) {
    platform::SettingsStore store;
    store.SetInt("bind_space_0", 99999999);
    store.SetInt("bind_lctrl_0", -5);
    // The number is the kind times 100000, plus the code times 4, plus a part for the direction.
    // Here that makes 300001.
    store.SetInt("bind_q_0", 3 * 100000 + 0 * 4 + 1);  // an axis with no direction
    auto bindings = platform::Bindings::Defaults();
    bindings.Load(store);
    const auto defaults = platform::Bindings::Defaults();
    // Each refused value leaves its slot at the default, so a damaged settings file cannot take a
    // control away from the player.
    EXPECT_EQ(bindings.Of(Key::space), defaults.Of(Key::space));
    EXPECT_EQ(bindings.Of(Key::lctrl), defaults.Of(Key::lctrl));
    EXPECT_EQ(bindings.Of(Key::q), defaults.Of(Key::q));
    // A number either comes back unchanged from Encode or was refused as Kind::none, which encodes
    // to 0. No number may decode to a control that would be saved under a different one.
    for (int v : {1, 100004, 200001, 300001, 300006, 300004 + 2})
        EXPECT_EQ(PhysicalInput::Decode(v).Encode(),
                  PhysicalInput::Decode(v).kind == PhysicalInput::Kind::none ? 0 : v)
            << v;
}

TEST(GamepadAndKeys, ControlsHaveNamesAPlayerCanRead) {
    EXPECT_EQ((PhysicalInput{PhysicalInput::Kind::key, SDL_SCANCODE_LCTRL, 0}).DisplayName(), "Left Ctrl");
    EXPECT_EQ((PhysicalInput{PhysicalInput::Kind::button, SDL_CONTROLLER_BUTTON_A, 0}).DisplayName(),
              "Pad A");
    // For a stick the direction picks the last word, so -1 on LEFTX reads as left.
    EXPECT_EQ((PhysicalInput{PhysicalInput::Kind::axis, SDL_CONTROLLER_AXIS_LEFTX, -1}).DisplayName(),
              "Left stick left");
    EXPECT_EQ((PhysicalInput{PhysicalInput::Kind::axis, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1}).DisplayName(),
              "Right trigger");
    EXPECT_EQ((PhysicalInput{PhysicalInput::Kind::button, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0}).DisplayName(),
              "D-pad left");
    EXPECT_EQ(
        (PhysicalInput{PhysicalInput::Kind::button, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0}).DisplayName(),
        "Pad L shoulder");
    EXPECT_EQ((PhysicalInput{PhysicalInput::Kind::button, SDL_CONTROLLER_BUTTON_BACK, 0}).DisplayName(),
              "Pad Back");
}

}  // namespace

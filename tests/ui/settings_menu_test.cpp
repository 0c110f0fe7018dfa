/*
 * Drives the shipped settings and controls menus and checks what they change in up to three
 * places: the text on screen, the live preferences and input bindings, and preferences.json read
 * back by a second Preferences object. The fixture puts the preferences into the world and their
 * bindings into its input before a test calls Start. Tests then call menu operations directly,
 * click through the UI system or hand SDL events to the input. An SDL event is followed by a Run
 * before its effect is checked, because the world has to step first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <SDL.h>

#include "menu_world.hpp"
#include "platform/settings/preferences.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/controls_menu.hpp"
#include "ui/main_menu.hpp"
#include "ui/on_screen_controls_fade.hpp"
#include "ui/settings_menu.hpp"

#include "support/sdl_events.hpp"

namespace {

using platform::Key;
using platform::PhysicalInput;

// SDL gives finger positions as fractions of the window, so 0.02, 0.5 is close to the left edge at
// half height. Down and up carry the same finger id, which makes them one finger's press and
// release.
SDL_Event Finger(bool down, float x, float y) {
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    e.tfinger.fingerId = 3;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Rows of the shipped controls screen.
constexpr int kJumpRow = 2, kFireRow = 4, kSlots = platform::Bindings::kSlots;

// The shipped menus with preferences kept in a file, so a second world can read them back.
class SettingsWorld : public MenuWorld {
  protected:
    // The base class has made the world and the members have made the directory before this body
    // runs, so both can be used here.
    SettingsWorld() {
        prefs = world.AddSystem(std::make_unique<platform::Preferences>(dir.path() / "preferences.json"));
        prefs->LoadBindings(platform::Input::Of(world));
    }
    // False means a hidden canvas or no object of that name. An object that is found must carry a
    // Canvas.
    bool Shown(const std::string& canvas) {
        platform::GameObject* o = Object(canvas);
        return o && o->GetComponent<platform::Canvas>()->shown();
    }
    std::string TextOf(const std::string& name) {
        platform::GameObject* o = Object(name);
        return o ? o->GetComponent<platform::Text>()->utf8() : "<none>";
    }
    platform::Input& input() { return platform::Input::Of(world); }
    // Call this only once Start has loaded a scene with a ControlsMenu, as the found pointer is
    // dereferenced at once.
    ControlsMenu& controls() { return *Find<ControlsMenu>(); }
    // Chooses a slot on the controls screen and feeds it `events`, a frame apart.
    void Rebind(int row, int slot, std::initializer_list<SDL_Event> events) {
        // Slots are counted row by row: row times kSlots, plus the place within the row. The short
        // run after it lets the screen start waiting before the first event arrives.
        controls().Choose(row * kSlots + slot);
        Run(0.05);
        for (const SDL_Event& e : events) {
            input().HandleSdlEvent(e);
            // 1/60 s comes out as exactly one step, so a press and its release fall into separate
            // frames.
            Run(1.0 / 60.0);
        }
    }

    TempDataDir dir;
    // The world owns the system; this pointer only borrows it.
    platform::Preferences* prefs = nullptr;
};

TEST_F(SettingsWorld, TheMainMenusSettingsButtonOpensTheScreenAndBackReturnsToTheMenu) {
    Start("MainMenu");
    Run(0.1);
    EXPECT_FALSE(Shown("Settings"));
    ASSERT_TRUE(platform::UiSystem::Of(world).Click(*Object("SettingsButton")));
    Run(0.1);
    EXPECT_TRUE(Shown("Settings"));
    EXPECT_EQ(platform::UiSystem::Of(world).focused(), Object("MusicDownButton"))
        << "focus for keys and pads";
    EXPECT_EQ(Events("screen", "name"), (std::vector<std::string>{"MainMenu", "Settings"}));
    ASSERT_TRUE(platform::UiSystem::Of(world).Click(*Object("SettingsBackButton")));
    Run(0.1);
    EXPECT_FALSE(Shown("Settings"));
    EXPECT_EQ(world.sceneName(), "MainMenu");
}

TEST_F(SettingsWorld, EveryOperationChangesItsPreferenceAndTheTextShowingIt) {
    Start("Settings");
    Run(0.1);
    ASSERT_TRUE(Shown("Settings"));
    auto* menu = Find<SettingsMenu>();
    EXPECT_EQ(TextOf("Music value"), "100%");
    EXPECT_EQ(TextOf("FullscreenButton label"), "Off");
    EXPECT_EQ(TextOf("VSyncButton label"), "On");

    // One step is ten points: two down from 100 give 80, and three up would give 110 but stop at
    // 100.
    menu->MusicDown();
    menu->MusicDown();
    EXPECT_EQ(prefs->musicVolume(), 80);
    EXPECT_EQ(TextOf("Music value"), "80%");
    menu->MusicUp();
    menu->MusicUp();
    menu->MusicUp();
    EXPECT_EQ(prefs->musicVolume(), 100) << "never above full";
    // Twelve steps down from 100 would end at -20. The value stops at 0, and the single step up
    // then gives 10, so the surplus presses are not remembered.
    for (int i = 0; i < 12; ++i)
        menu->EffectsDown();
    EXPECT_EQ(prefs->effectsVolume(), 0) << "never below silence";
    EXPECT_EQ(TextOf("Effects value"), "0%");
    menu->EffectsUp();
    EXPECT_EQ(prefs->effectsVolume(), 10);
    menu->ToggleFullscreen();
    EXPECT_TRUE(prefs->fullscreen());
    EXPECT_EQ(TextOf("FullscreenButton label"), "On");
    menu->ToggleVSync();
    EXPECT_FALSE(prefs->vsync());
    EXPECT_EQ(TextOf("VSyncButton label"), "Off");

    // No Run stands between these calls and their checks, so the canvases have to switch within
    // the call itself.
    menu->OpenControls();
    EXPECT_FALSE(Shown("Settings"));
    EXPECT_TRUE(Shown("Controls"));
    controls().Back();
    EXPECT_TRUE(Shown("Settings"));
    EXPECT_FALSE(Shown("Controls"));

    // The Settings scene is a screen of its own: closing it goes to the main menu.
    menu->Close();
    Run(0.1);
    EXPECT_EQ(world.sceneName(), "MainMenu");
    // A fresh Preferences object reads the file, so the 10 cannot come from the memory of the one
    // the menu changed.
    EXPECT_EQ(platform::Preferences(dir.path() / "preferences.json").effectsVolume(), 10) << "kept on disk";
}

// The picture's fill is one more row, reached and switched by keys alone (down past the other rows,
// Return), and kept on disk; the game window reads the preference every frame.
TEST_F(SettingsWorld, ThePictureRowSwitchesWholeAndSharpByKeys) {
    std::string script;
    double t = 0.3;
    // Down is pressed at 0.3, 0.5, 0.7, 0.9 and 1.1 s and let go 0.05 s later each time. The loop
    // leaves t at 1.3, which becomes the time of Enter.
    for (int i = 0; i < 5; ++i, t += 0.2)
        script += std::to_string(t) + " down down\n" + std::to_string(t + 0.05) + " up down\n";
    script += std::to_string(t) + " down enter\n" + std::to_string(t + 0.05) + " up enter\n";
    Start("Settings", script);
    Run(0.1);
    EXPECT_EQ(TextOf("PictureButton label"), "Whole");
    EXPECT_FALSE(prefs->sharpFill());
    // 0.1 s has already been run, so this brings the clock to about 1.3 s, with the five moves
    // done. The 0.3 s after the focus check covers the press of Enter and its release at 1.35 s.
    Run(t - 0.1);
    EXPECT_EQ(platform::UiSystem::Of(world).focused(), Object("PictureButton")) << "the last row";
    Run(0.3);
    EXPECT_TRUE(prefs->sharpFill());
    EXPECT_EQ(TextOf("PictureButton label"), "Sharp");
    EXPECT_TRUE(platform::Preferences(dir.path() / "preferences.json").sharpFill()) << "kept on disk";
    Find<SettingsMenu>()->TogglePicture();
    EXPECT_FALSE(prefs->sharpFill());
    EXPECT_EQ(TextOf("PictureButton label"), "Whole");
}

TEST_F(SettingsWorld, TheControlsScreenShowsEverySlotByItsName) {
    Start("Settings");
    Run(0.1);
    Find<SettingsMenu>()->OpenControls();
    Run(0.1);
    // Object names carry the row and then the slot, both from zero: "Slot 4 3" is the fourth slot
    // of the fire row. A slot with nothing bound reads "-".
    EXPECT_EQ(TextOf("Slot 0 0 label"), "Left");
    EXPECT_EQ(TextOf("Slot 2 1 label"), "Pad A");
    EXPECT_EQ(TextOf("Slot 4 1 label"), "F");
    EXPECT_EQ(TextOf("Slot 4 3 label"), "Right trigger");
    EXPECT_EQ(TextOf("Slot 2 3 label"), "-");
}

TEST_F(SettingsWorld, ChoosingASlotBindsTheNextKeyPadButtonOrStickDirectionAndSurvivesARestart) {
    Start("Settings");
    Run(0.1);
    Find<SettingsMenu>()->OpenControls();
    Run(0.1);

    controls().Choose(kJumpRow * kSlots + 2);
    Run(0.05);
    EXPECT_TRUE(Shown("BindPrompt"));
    EXPECT_EQ(TextOf("Action"), "Jump / menu press");
    input().HandleSdlEvent(ScanEvent(true, SDL_SCANCODE_G));
    Run(1.0 / 60.0);
    // Checked while G is still down: the press that makes the binding must not also act as Space,
    // which would press the focused button.
    EXPECT_FALSE(input().GetKey(Key::space)) << "the press that is heard drives nothing";
    input().HandleSdlEvent(ScanEvent(false, SDL_SCANCODE_G));
    Run(1.0 / 60.0);
    EXPECT_FALSE(Shown("BindPrompt"));
    EXPECT_EQ(controls().waitingFor(), -1);
    EXPECT_EQ(TextOf("Slot 2 2 label"), "G");
    EXPECT_EQ(platform::UiSystem::Of(world).focused(), Object("Slot 2 2")) << "focus back on the slot";

    Rebind(kJumpRow, 3,
           {PadButtonEvent(true, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
            PadButtonEvent(false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)});
    // SDL axes run from -32768 to 32767, so 30000 is the stick pushed almost fully right, and 0
    // brings it back to rest as a key release would.
    Rebind(kFireRow, 0,
           {PadAxisEvent(SDL_CONTROLLER_AXIS_RIGHTX, 30000), PadAxisEvent(SDL_CONTROLLER_AXIS_RIGHTX, 0)});
    // F fired; chosen for jumping it leaves firing, so one control never drives two actions.
    Rebind(kJumpRow, 0, {ScanEvent(true, SDL_SCANCODE_F), ScanEvent(false, SDL_SCANCODE_F)});
    // Only the slot that held F is emptied; slot 0 of the same row keeps the stick, so bindings do
    // not move up to fill a gap.
    EXPECT_EQ(TextOf("Slot 4 1 label"), "-");
    EXPECT_EQ(TextOf("Slot 4 0 label"), "Right stick right");
    // One event for each choice, in order: G, right shoulder, right stick, F. It names the action
    // that gained the control; firing's loss of F adds no event.
    EXPECT_EQ(Events("rebind", "action"), (std::vector<std::string>{"space", "space", "lctrl", "space"}));

    // Each new control drives its action now (with no screen shown: on one, jumping's Space presses the
    // focused button too).
    Object("Controls")->GetComponent<platform::Canvas>()->Show(false);
    Run(0.05);
    const struct {
        const char* what;
        SDL_Event down, up;
        Key key;
    } now[] = {
        {"G jumps", ScanEvent(true, SDL_SCANCODE_G), ScanEvent(false, SDL_SCANCODE_G), Key::space},
        {"F jumps", ScanEvent(true, SDL_SCANCODE_F), ScanEvent(false, SDL_SCANCODE_F), Key::space},
        {"the right shoulder jumps", PadButtonEvent(true, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
         PadButtonEvent(false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), Key::space},
        {"the right stick fires", PadAxisEvent(SDL_CONTROLLER_AXIS_RIGHTX, 30000),
         PadAxisEvent(SDL_CONTROLLER_AXIS_RIGHTX, 0), Key::lctrl},
    };
    // Each control is let go and checked as released before the next, because three of the four
    // drive Space and a key still held would make the next check pass by itself.
    for (const auto& c : now) {
        input().HandleSdlEvent(c.down);
        Run(1.0 / 60.0);
        EXPECT_TRUE(input().GetKey(c.key)) << c.what;
        input().HandleSdlEvent(c.up);
        Run(1.0 / 60.0);
        EXPECT_FALSE(input().GetKey(c.key)) << c.what;
    }
    input().HandleSdlEvent(ScanEvent(true, SDL_SCANCODE_F));
    Run(1.0 / 60.0);
    EXPECT_FALSE(input().GetKey(Key::lctrl)) << "F fires no more";
    input().HandleSdlEvent(ScanEvent(false, SDL_SCANCODE_F));

    // A restart: a new world reads the same preferences.
    platform::World again(EVAC_SOURCE_DATA_DIR);
    auto& againInput = platform::Input::Of(again);
    // The Preferences object is gone after this statement, so the input has to hold the bindings
    // on its own from here on.
    platform::Preferences(dir.path() / "preferences.json").LoadBindings(againInput);
    const PhysicalInput g{PhysicalInput::Kind::key, SDL_SCANCODE_G, 0};
    const PhysicalInput f{PhysicalInput::Kind::key, SDL_SCANCODE_F, 0};
    // The last field is the side of the axis: 1 matches the push to the right made with 30000
    // above. Keys leave it at 0.
    const PhysicalInput stick{PhysicalInput::Kind::axis, SDL_CONTROLLER_AXIS_RIGHTX, 1};
    EXPECT_EQ(againInput.bindings().Find(g), Key::space);
    EXPECT_EQ(againInput.bindings().Find(f), Key::space);
    EXPECT_EQ(againInput.bindings().Find(stick), Key::lctrl);
    // Find only looks the binding up; this press shows that it also drives Space in the new world.
    againInput.HandleSdlEvent(ScanEvent(true, SDL_SCANCODE_G));
    again.Step(1.0f / 60.0f);
    EXPECT_TRUE(againInput.GetKey(Key::space));
}

// Every key the game reads has its row on the controls screen (Tab and Escape among them); the prompt
// has a Cancel of its own, for a mouse or a finger, and shows no focus markers while it waits.
TEST_F(SettingsWorld, EveryKeyHasItsRowAndThePromptHasItsOwnCancel) {
    Start("Settings");
    Run(0.1);
    Find<SettingsMenu>()->OpenControls();
    Run(0.1);
    // Walks the whole Key range by number, so a key added later without a row on the screen fails
    // here under its own name.
    for (int k = 0; k < platform::kKeyCount; ++k) {
        const std::string name(platform::KeyName(static_cast<Key>(k)));
        EXPECT_NE(std::find(controls().actions.begin(), controls().actions.end(), name),
                  controls().actions.end())
            << name << " has no row";
    }
    controls().Choose(kJumpRow * kSlots);
    Run(0.05);
    ASSERT_TRUE(Shown("BindPrompt"));
    EXPECT_EQ(Object("BindPrompt")->GetComponent<platform::Canvas>()->focusSprite, nullptr);
    ASSERT_TRUE(platform::UiSystem::Of(world).Click(*Object("BindCancelButton")));
    Run(0.05);
    // Cancel has to end the wait on both sides, in the menu and in the input. An input left
    // listening could still take the next press as a binding.
    EXPECT_EQ(controls().waitingFor(), -1);
    EXPECT_FALSE(Shown("BindPrompt"));
    EXPECT_FALSE(input().listening());
    EXPECT_TRUE(Shown("Controls"));
}

TEST_F(SettingsWorld, EscapeOrTheTimeoutLeaveTheSlotAsItWas) {
    Start("Settings");
    Run(0.1);
    Find<SettingsMenu>()->OpenControls();
    Run(0.1);
    const auto before = input().bindings().Of(Key::space);

    Rebind(kJumpRow, 0, {ScanEvent(true, SDL_SCANCODE_ESCAPE), ScanEvent(false, SDL_SCANCODE_ESCAPE)});
    EXPECT_EQ(controls().waitingFor(), -1);
    EXPECT_FALSE(Shown("BindPrompt"));
    EXPECT_TRUE(Shown("Controls")) << "the Escape that cancels goes no further";
    EXPECT_EQ(input().bindings().Of(Key::space), before);

    controls().Choose(kJumpRow * kSlots);
    // Stops half a second short of the timeout, where the slot must still be waiting. The next
    // full second ends half a second beyond it.
    Run(controls().timeout - 0.5);
    EXPECT_EQ(controls().waitingFor(), kJumpRow * kSlots);
    Run(1.0);
    EXPECT_EQ(controls().waitingFor(), -1);
    EXPECT_FALSE(input().listening());
    EXPECT_FALSE(Shown("BindPrompt"));
    input().HandleSdlEvent(ScanEvent(true, SDL_SCANCODE_H));
    Run(1.0 / 60.0);
    EXPECT_EQ(input().bindings().Of(Key::space), before) << "a late press binds nothing";
    // Neither the Escape, the timeout nor the late H may leave a rebind event.
    EXPECT_TRUE(Events("rebind", "action").empty());
}

TEST_F(SettingsWorld, ResetToDefaultsPutsBackEveryBindingAndForgetsTheStoredOnes) {
    Start("Settings");
    Run(0.1);
    Find<SettingsMenu>()->OpenControls();
    Run(0.1);
    Rebind(kFireRow, 0, {ScanEvent(true, SDL_SCANCODE_K), ScanEvent(false, SDL_SCANCODE_K)});
    // The stored key is made of the action's name and the slot: lctrl, slot 0.
    EXPECT_TRUE(prefs->store().HasKey("bind_lctrl_0"));
    controls().ResetDefaults();
    EXPECT_EQ(TextOf("Slot 4 0 label"), "Left Ctrl");
    for (int k = 0; k < platform::kKeyCount; ++k)
        EXPECT_EQ(input().bindings().Of(static_cast<Key>(k)),
                  platform::Bindings::Defaults().Of(static_cast<Key>(k)));
    // rfind with position 0 looks only at the start of the key: it gives 0 for a key beginning
    // with "bind_" and npos for others. A key with that text further in would pass.
    for (const auto& [key, value] : prefs->store().values())
        EXPECT_NE(key.rfind("bind_", 0), 0u) << key;
    // Asking for the field "event" gives back the event's own name, so the size of the list is the
    // number of resets traced.
    EXPECT_EQ(Events("rebind_reset", "event").size(), 1u);
}

TEST_F(SettingsWorld, OneSettingsScreenLivesThroughTheRunWhateverMadeThePersistentObjects) {
    Start("Settings");  // the persistent objects made twice: by the application and by the scene
    Run(0.1);
    // Counts both menus at the moment of the call, so the same check serves before and after the
    // scene change.
    const auto count = [this] {
        std::vector<SettingsMenu*> menus;
        std::vector<ControlsMenu*> controls;
        world.FindObjectsOfType(menus, true);
        world.FindObjectsOfType(controls, true);
        return std::pair{menus.size(), controls.size()};
    };
    EXPECT_EQ(count(), (std::pair<std::size_t, std::size_t>{1, 1}));
    Find<SettingsMenu>()->Close();  // to the main menu, which makes them once more
    Run(0.2);
    ASSERT_EQ(world.sceneName(), "MainMenu");
    EXPECT_EQ(count(), (std::pair<std::size_t, std::size_t>{1, 1}));
    EXPECT_FALSE(Shown("Settings"));
}

TEST_F(SettingsWorld, ANewGameKeepsThePreferences) {
    // A value other than the starting 100, so falling back to the default would be noticed.
    prefs->SetMusicVolume(20);
    Start("MainMenu");
    Run(0.1);
    store.SetInt("max_level", 2);
    Find<MainMenu>()->NewGameYes();
    // Progress and preferences live in separate stores. A new game leaves this one without a
    // single value, so a preference kept here would be lost with max_level.
    EXPECT_TRUE(store.values().empty());
    EXPECT_EQ(prefs->musicVolume(), 20);
    EXPECT_EQ(platform::Preferences(dir.path() / "preferences.json").musicVolume(), 20);
}

TEST_F(SettingsWorld, TheOnScreenControlsFadeWithKeysOrAPadAndComeBackOnTouchStillTakingPointers) {
    Start("MainMenu");
    Run(0.1);
    world.Instantiate(platform::Template{world.templates().Get("hud_controls"), "hud_controls"}, {});
    Run(0.1);
    auto* fade = Find<OnScreenControlsFade>();
    ASSERT_NE(fade, nullptr);
    platform::GameObject* fire = Object("Fire");
    ASSERT_NE(fire, nullptr);
    // Read while the fade amount is still 1, so this is the image's own alpha. The fade multiplies
    // it, and the steps below expect alpha times the amount.
    const float alpha = fire->GetComponent<platform::Image>()->color.a;
    const float healthAlpha = Object("Health frame")->GetComponent<platform::Image>()->color.a;
    EXPECT_FLOAT_EQ(fade->amount(), 1.0f);

    struct Step {
        const char* what;
        SDL_Event event;
        float amount;
    };
    // The order matters: the amount goes from 1 to 0, back to 1 and to 0 again, so each step
    // starts at the opposite end and has a fade to show.
    const Step steps[] = {
        {"a key", ScanEvent(true, SDL_SCANCODE_RIGHT), 0.0f},
        {"a touch", Finger(true, 0.02f, 0.5f), 1.0f},
        {"a pad button", PadButtonEvent(true, SDL_CONTROLLER_BUTTON_A), 0.0f},
    };
    for (const Step& s : steps) {
        input().HandleSdlEvent(s.event);
        // Three frames in, the amount must lie strictly between 0 and 1; thirty frames later it
        // must have arrived. A fade time changed outside those bounds fails here.
        Run(0.05);
        EXPECT_GT(fade->amount(), 0.0f) << s.what << ": a fade, not a jump";
        EXPECT_LT(fade->amount(), 1.0f) << s.what << ": a fade, not a jump";
        Run(0.5);
        EXPECT_FLOAT_EQ(fade->amount(), s.amount) << s.what;
        EXPECT_FLOAT_EQ(fire->GetComponent<platform::Image>()->color.a, alpha * s.amount) << s.what;
        // Scripts and the autoplay press the controls whatever was used last.
        EXPECT_TRUE(platform::UiSystem::Of(world).Press(*fire)) << s.what;
        EXPECT_TRUE(platform::UiSystem::Of(world).Release(*fire)) << s.what;
    }
    EXPECT_FLOAT_EQ(Object("Health frame")->GetComponent<platform::Image>()->color.a, healthAlpha)
        << "the health bar is no control";
}

}  // namespace

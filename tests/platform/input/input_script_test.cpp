/*
 * Covers input scripts from text to effect: parsing into timed commands, the exact error messages,
 * and playback in a running world. InstallInputScript reads a file and adds an InputScript system,
 * which then acts as world.Step moves time on. The playback tests therefore install first, step
 * frame by frame, and note the frame in which a key or control reacts. At 60 frames a second, a
 * script time of 0.5 belongs to frame 30.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/temp_data_dir.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using platform::InputCommand;

// `expected` is the whole message, compared word for word, so a change to the wording or to the
// list of keys has to be made here too.
struct BadScript {
    const char* text;
    const char* expected;
};

class InputScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(InputScriptErrors, NameTheFileTheLineAndTheProblem) {
    std::vector<InputCommand> commands;
    std::string error;
    EXPECT_FALSE(platform::ParseInputScript(GetParam().text, "run.txt", commands, error));
    EXPECT_EQ(error, GetParam().expected);
    // Nothing may be handed out from a script that fails, even when earlier lines were good, as in
    // the row where "2 down right" comes before the bad line.
    EXPECT_TRUE(commands.empty());
}

INSTANTIATE_TEST_SUITE_P(
    InputScript, InputScriptErrors,
    ::testing::Values(
        BadScript{"# warm-up\n\nsoon down space\n", "run.txt:3: 'soon' is not a time in seconds"},
        BadScript{"1.5s down space", "run.txt:1: '1.5s' is not a time in seconds"},
        BadScript{"-1 down space", "run.txt:1: '-1' is not a time in seconds"},
        BadScript{"1\n", "run.txt:1: expected SECONDS ACTION ARG"},
        BadScript{"1 jump", "run.txt:1: unknown action 'jump' (expected down, up, click, press or release)"},
        BadScript{"1 down", "run.txt:1: 'down' needs a key"},
        BadScript{
            "1 up ctrl",
            "run.txt:1: unknown key 'ctrl' (expected space, right, left, up, down, lctrl, lshift, enter, "
            "escape, tab, q or p)"},
        BadScript{"1 down space now", "run.txt:1: unexpected 'now' after the key"},
        BadScript{"1 click   # nothing left", "run.txt:1: 'click' needs an object name"},
        BadScript{"2 down right\n1 up right", "run.txt:2: time 1 is earlier than the line before (2)"}));

TEST(InputScript, ParsesCommentsBlankLinesAndNamesWithSpaces) {
    std::vector<InputCommand> commands;
    std::string error;
    ASSERT_TRUE(
        platform::ParseInputScript("# a run\r\n0 down right  # go\n\n0.5\tclick  Start Button \n"
                                   "2 press forwardButton\n2 release forwardButton",
                                   "run.txt", commands, error))
        << error;
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].action, InputCommand::Action::down);
    EXPECT_EQ(commands[0].key, platform::Key::right);
    EXPECT_EQ(commands[1].name, "Start Button");
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_DOUBLE_EQ(commands[1].time, 0.5);
    EXPECT_EQ(commands[3].action, InputCommand::Action::release);
}

class InputScriptRun : public ::testing::Test {
  protected:
    // ASSERT_TRUE returns from this helper only, so after a failed install the test body still
    // goes on.
    void Install(const std::string& text) {
        data.Write("run.txt", text);
        std::string error;
        ASSERT_TRUE(platform::InstallInputScript(world, (data.path() / "run.txt").string(), error)) << error;
    }
    // Steps until `done` holds; returns the frame, or -1 after two seconds.
    template <class Fn>
    int FrameWhen(Fn done) {
        // 120 frames of 1/60 s are the two seconds. The count starts at 1 on each call, so a
        // second call measures from where the first one stopped.
        for (int frame = 1; frame <= 120; ++frame) {
            world.Step(kFrame);
            if (done()) return frame;
        }
        return -1;
    }

    // Members are destroyed in reverse order, so the world goes before the directory that holds
    // its script.
    TempDataDir data;
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
};

TEST_F(InputScriptRun, KeysActInTheFrameThatReachesTheirTime) {
    Install("0.5 down space\n0.5 up space\n1 down left\n");
    auto& input = platform::Input::Of(world);
    EXPECT_EQ(FrameWhen([&] { return input.GetKeyDown(platform::Key::space); }), 30);
    EXPECT_TRUE(input.GetKeyUp(platform::Key::space)) << "down and up at one time still make a press";
    // 30 more frames after the first 30, which is second 1 of the run.
    EXPECT_EQ(FrameWhen([&] { return input.GetKey(platform::Key::left); }), 30);
}

TEST_F(InputScriptRun, TimesCountTheSecondsOfTheRunSoASlowedOrPausedGameStillReachesLaterLines) {
    Install("0.5 down lctrl\n");
    // At half speed only 0.25 s of game time have passed by frame 30, yet the key must go down
    // there, because by default the script counts unscaled time.
    world.time().timeScale = 0.5f;
    EXPECT_EQ(FrameWhen([&] { return platform::Input::Of(world).GetKeyDown(platform::Key::lctrl); }), 30);
}

TEST_F(InputScriptRun, OnTheGamesOwnClockASlowedGameHoldsTheScript) {
    Install("0.5 down lctrl\n");
    auto* script = world.system<platform::InputScript>();
    ASSERT_NE(script, nullptr);
    // With the switch off, the script follows scaled time: half a second of game time at half
    // speed takes a full second, or 60 frames.
    script->useUnscaledTime = false;
    world.time().timeScale = 0.5f;
    EXPECT_EQ(FrameWhen([&] { return platform::Input::Of(world).GetKeyDown(platform::Key::lctrl); }), 60);
}

TEST_F(InputScriptRun, ClicksAndPressesGoToTheNamedShownControl) {
    Install("0.1 click Pause Button\n0.2 press forward\n0.3 release forward\n0.4 click hidden\n");
    platform::GameObject* canvas = world.CreateObject("hud");
    canvas->AddComponent<platform::Canvas>();
    auto* pause = world.CreateObject("Pause Button", &canvas->transform())->AddComponent<platform::Button>();
    auto* forward =
        world.CreateObject("forward", &canvas->transform())->AddComponent<platform::PointerHandler>();
    platform::GameObject* menu = world.CreateObject("menu");
    // The button below exists and can be found by name, but its canvas is not shown, so the script
    // must not click it.
    menu->AddComponent<platform::Canvas>()->Show(false);
    auto* hidden = world.CreateObject("hidden", &menu->transform())->AddComponent<platform::Button>();

    std::vector<std::string> lines;
    pause->clicked.Subscribe(pause, [&] { lines.push_back("pause"); });
    hidden->clicked.Subscribe(hidden, [&] { lines.push_back("hidden"); });
    forward->onPointerEnter.Subscribe(forward,
                                      [&](const platform::PointerData&) { lines.push_back("enter"); });
    forward->onPointerDown.Subscribe(forward, [&](const platform::PointerData&) { lines.push_back("down"); });
    forward->onPointerExit.Subscribe(forward, [&](const platform::PointerData&) { lines.push_back("exit"); });

    // Capturing starts after the setup, so the count of one line below covers the run alone.
    platform::LogCapture log;
    // 30 frames are 0.5 s, enough to pass the last command at 0.4 s.
    for (int i = 0; i < 30; ++i)
        world.Step(kFrame);
    EXPECT_EQ(lines, (std::vector<std::string>{"pause", "enter", "down", "exit"}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("run.txt:4: no shown control named 'hidden'"), std::string::npos);
}

// The first line of the file is good and the second is not. The install must refuse the whole
// file, so no system is added that would play half a script.
TEST(InputScriptInstall, ABadFileAddsNothing) {
    TempDataDir data;
    data.Write("bad.txt", "0 down space\n1 wiggle\n");
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    std::string error;
    const std::string path = (data.path() / "bad.txt").string();
    EXPECT_FALSE(platform::InstallInputScript(world, path, error));
    EXPECT_EQ(error, path + ":2: unknown action 'wiggle' (expected down, up, click, press or release)");
    EXPECT_EQ(world.system<platform::InputScript>(), nullptr);
    EXPECT_FALSE(platform::InstallInputScript(world, path + ".missing", error));
    // A file that cannot be read has no line to blame, so the message holds the path alone.
    EXPECT_EQ(error, path + ".missing: cannot read the file");
}

}  // namespace

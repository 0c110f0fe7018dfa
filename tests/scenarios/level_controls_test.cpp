// While a menu is over a level, while it is paused and once it is won or lost, the game's controls do
// nothing in it: two runs that differ only in keys pressed then leave the same trace of the level.
#include <gtest/gtest.h>
#include "game/level_state.hpp"

#include <functional>
#include <string>
#include <vector>

#include "game/scene_controller.hpp"
#include "game_flow.hpp"
#include "ui/on_screen_controls_fade.hpp"
#include "ui/settings_menu.hpp"

namespace {

using Lines = std::vector<std::string>;

// Every key the game reads, down and up, from `at` on, 0.1 s apart. Space comes first: in a menu it
// presses the focused button, and the keys after it only move the focus.
std::string EveryGameKey(double at, bool releaseSpace = true) {
    std::string script;
    for (const char* key : {"space", "lctrl", "q", "tab", "right", "left", "down", "up", "lshift"}) {
        const bool space = std::string(key) == "space";
        script += std::to_string(at) + " down " + key + "\n";
        if (!space || releaseSpace) script += std::to_string(at + 0.05) + " up " + key + "\n";
        at += 0.1;
    }
    return script;
}

// The trace of what happened in the level: the menus' own events (which screen, which button) are
// the menus' business.
Lines LevelTrace(GameFlow& game) {
    Lines out;
    for (const auto& line : game.world.trace().captured()) {
        const std::string event = line.value("event", "");
        if (event == "button" || event == "screen") continue;
        out.push_back(line.dump());
    }
    return out;
}

struct Outcome {
    Lines trace;
    float x = 0.0f, y = 0.0f;
    int weapon = 0;
};

Outcome PlayLevel(const std::string& script, double until, const std::function<void(GameFlow&)>& at2 = {}) {
    platform::SettingsStore store;
    GameFlow game(store, 3);
    game.Start("0", script);
    game.RunTo(2.0);
    if (at2) at2(game);
    game.RunTo(until);
    Outcome out;
    out.trace = LevelTrace(game);
    if (const MyPlayerController* soldier = SceneController::Of(game.world).playerController.get()) {
        out.x = soldier->transform().position().x;
        out.y = soldier->transform().position().y;
    }
    out.weapon = static_cast<int>(LevelState::Of(game.world).weaponInHand);
    return out;
}

void ExpectSame(const Outcome& with, const Outcome& without) {
    EXPECT_EQ(with.trace, without.trace);
    EXPECT_EQ(with.x, without.x);
    EXPECT_EQ(with.y, without.y);
    EXPECT_EQ(with.weapon, without.weapon);
}

// Keys only: P pauses, Tab three times reaches Settings, Return opens it; every game key in Settings, and
// the pause key (it resumes only from the pause menu itself); Escape back to the pause menu, Escape again
// continues. The level goes on as if no key had been pressed.
TEST(LevelControls, EveryGameKeyInSettingsOverAPausedLevelChangesNothing) {
    std::string menus = "2.5 down p\n2.55 up p\n";
    for (int i = 0; i < 3; ++i)
        menus += std::to_string(2.7 + i * 0.1) + " down tab\n" + std::to_string(2.75 + i * 0.1) + " up tab\n";
    menus += "3.1 down enter\n3.15 up enter\n";
    const std::string back = "5.0 down escape\n5.05 up escape\n5.3 down escape\n5.35 up escape\n";
    bool settingsShown = false;
    const auto look = [&settingsShown](GameFlow& game) {
        game.RunTo(3.4);
        const SettingsMenu* settings = SettingsMenu::Registered(game.world);
        settingsShown = settings && settings->shown();
    };
    const std::string pauseKey = "4.6 down p\n4.65 up p\n";
    const Outcome with = PlayLevel(menus + EveryGameKey(3.5) + pauseKey + back, 9.0, look);
    ASSERT_TRUE(settingsShown) << "the keys reached the settings screen";
    const Outcome without = PlayLevel(menus + back, 9.0);
    ExpectSame(with, without);
    // The level did go on after the menus.
    int pauses = 0;
    for (const auto& line : with.trace)
        pauses += line.find("\"event\":\"pause\"") != std::string::npos;
    EXPECT_EQ(pauses, 2) << "paused once and continued once";
}

// The pause key is a switch: P pauses, P again (on the pause menu) resumes, as Escape does.
TEST(LevelControls, ThePauseKeyPressedAgainResumes) {
    platform::SettingsStore store;
    GameFlow game(store, 3);
    game.Start("0", "2.5 down p\n2.55 up p\n3.0 down p\n3.05 up p\n");
    game.RunTo(2.8);
    EXPECT_EQ(game.world.time().timeScale, 0.0f) << "paused";
    game.RunTo(3.3);
    EXPECT_EQ(game.world.time().timeScale, 1.0f) << "and going on again";
    std::vector<std::string> paused;
    for (const auto& line : game.world.trace().captured())
        if (line.value("event", "") == "pause") paused.push_back(line.at("paused").dump());
    EXPECT_EQ(paused, (std::vector<std::string>{"true", "false"}));
}

struct EndCase {
    const char* name;
    std::function<void(GameFlow&)> end;  // at 2 s
    const char* screen;
};

class EndScreens : public ::testing::TestWithParam<EndCase> {};

void Win(GameFlow& game) {
    SceneController::Of(game.world).LevelIsWon();
}

void Die(GameFlow& game) {
    SceneController::Of(game.world).playerController->TakeDamage(1000);
}

// Over an end screen every game key, the pause keys and the HUD's pause button change nothing in the
// level (Space is held, not let go: let go it would press the screen's focused button and leave).
TEST_P(EndScreens, GameKeysAndPauseDoNothing) {
    const std::string keys = EveryGameKey(5.0, false) +
                             "6.0 down p\n6.05 up p\n6.2 down escape\n6.25 up escape\n" + "6.4 click Pause\n";
    // The game's singletons are one per process: one run at a time.
    const Outcome without = PlayLevel("", 8.0, GetParam().end);
    platform::SettingsStore store;
    GameFlow game(store, 3);
    game.Start("0", keys);
    game.RunTo(2.0);
    GetParam().end(game);
    game.RunTo(4.5);
    ASSERT_TRUE(game.Shown(GetParam().screen));
    game.RunTo(8.0);
    EXPECT_FALSE(game.Shown("PauseMenu")) << "no pause over an end screen";
    EXPECT_EQ(game.world.trace().Count("pause"), 0);
    EXPECT_FLOAT_EQ(game.world.time().timeScale, 1.0f);
    EXPECT_TRUE(game.Shown(GetParam().screen));
    EXPECT_EQ(game.world.sceneName(), "0");
    const auto* controls = game.world.FindObjectOfType<OnScreenControlsFade>();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->amount(), 0.0f) << "the on-screen controls, the pause button among them, are gone";

    EXPECT_EQ(LevelTrace(game), without.trace);
}

// Once the level is won or lost no zombie comes and nothing hurts the soldier, however long the end
// screen stays up.
TEST_P(EndScreens, NoZombieComesAndNothingHurtsTheSoldierAfterTheEnd) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        platform::SettingsStore store;
        GameFlow game(store, seed);
        game.Start("0");
        game.RunTo(4.0);  // the spawner at work
        const std::size_t endAt = game.world.trace().captured().size();
        GetParam().end(game);
        game.RunTo(60.0);
        const auto& lines = game.world.trace().captured();
        int spawned = 0, hurt = 0;
        for (std::size_t i = endAt; i < lines.size(); ++i) {
            const std::string event = lines[i].value("event", "");
            spawned += event == "zombie_spawned";
            hurt += event == "player_health";
        }
        EXPECT_EQ(spawned, 0) << "seed " << seed;
        // The death itself is the one change of health a failure makes.
        EXPECT_EQ(hurt, std::string(GetParam().name) == "Failure" ? 1 : 0) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EndScreens,
                         ::testing::Values(EndCase{"Win", Win, "WinCanvas"},
                                           EndCase{"Failure", Die, "LooseCanvas"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The on-screen controls behind the pause menu take nothing either (a script reaches them through the
// menu's shade, as nothing else can).
TEST(LevelControls, TheOnScreenControlsDoNothingWhilePaused) {
    const std::string pause = "2.5 click Pause\n";
    const std::string controls =
        "3.0 click Weapon\n3.2 press Fire\n3.4 release Fire\n3.5 press Forward\n3.7 release Forward\n"
        "3.8 press Jump\n3.9 release Jump\n4.0 press Crawl\n4.2 release Crawl\n";
    const std::string resume = "5.0 click Continue\n";
    const Outcome with = PlayLevel(pause + controls + resume, 8.0);
    const Outcome without = PlayLevel(pause + resume, 8.0);
    ExpectSame(with, without);
}

}  // namespace

#include <gtest/gtest.h>

#include "menu_world.hpp"
#include "platform/core/describe.hpp"
#include "ui/desktop_habits.hpp"

// A pause menu stand-in: counts the calls and stops the game as the real one does.
class HabitsPauseMenu : public platform::Component {
  public:
    int pauses = 0, resumes = 0;
    void Pause() {
        ++pauses;
        world().time().timeScale = 0.0f;
    }
    // Leaves the time scale at 0, so the world stays paused for the rest of the test.
    void ResumeFromKey() { ++resumes; }
};
EVAC_DESCRIBE(HabitsPauseMenu) {
    c.op("Pause", &HabitsPauseMenu::Pause);
    c.op("ResumeFromKey", &HabitsPauseMenu::ResumeFromKey);
}

namespace {

class DesktopHabitsTest : public MenuWorld {
  protected:
    // The scene runs first so that DesktopHabits has registered before it is looked up, and once
    // more so that the new menu has had its first frames.
    void SetUp() override {
        Start("Story");
        Run(0.05);
        DesktopHabits* habits = DesktopHabits::Registered(world);
        ASSERT_NE(habits, nullptr);
        habits->pauseMenuClass = "HabitsPauseMenu";
        platform::GameObject* holder = world.CreateObject("pause menu");
        world.KeepAcrossLoads(holder);  // some tests leave the scene
        menu = holder->AddComponent<HabitsPauseMenu>();
        Run(0.05);
    }
    // The press and the release get a frame each, so a second Tap of the same key counts as a new
    // press.
    void Tap(platform::Key key) {
        platform::Input::Of(world).SetKey(key, true);
        Run(1.0 / 60.0);
        platform::Input::Of(world).SetKey(key, false);
        Run(1.0 / 60.0);
    }
    HabitsPauseMenu* menu = nullptr;
};

TEST_F(DesktopHabitsTest, PPausesTheLevelOnceAndAgainAsksTheMenuToResume) {
    Tap(platform::Key::p);
    EXPECT_EQ(menu->pauses, 1);
    EXPECT_EQ(menu->resumes, 0);
    Tap(platform::Key::p);  // already paused: the menu decides (it resumes only when it is on top)
    EXPECT_EQ(menu->pauses, 1);
    EXPECT_EQ(menu->resumes, 1);
}

TEST_F(DesktopHabitsTest, WhilePausedEscapeAndTheFocusLeavingAskNothing) {
    Tap(platform::Key::p);
    // With the story screen hidden, its cancel button cannot take Escape, so only the pause can
    // hold the key back.
    world.FindByName("Story")->GetComponent<platform::Canvas>()->Show(false);
    Tap(platform::Key::escape);
    platform::Input::Of(world).LoseFocus();
    Run(1.0 / 60.0);
    EXPECT_EQ(menu->pauses, 1);
    EXPECT_EQ(menu->resumes, 0);
}

TEST_F(DesktopHabitsTest, LosingTheWindowFocusPauses) {
    platform::Input::Of(world).LoseFocus();
    Run(1.0 / 60.0);
    EXPECT_EQ(menu->pauses, 1);
}

TEST_F(DesktopHabitsTest, EscapeTakenByAMenuDoesNotPause) {
    // The story screen's cancel button takes Escape (and goes back to the main menu).
    Tap(platform::Key::escape);
    EXPECT_EQ(menu->pauses, 0);
    Run(0.05);
    EXPECT_EQ(world.sceneName(), "MainMenu");
}

TEST_F(DesktopHabitsTest, EscapeNoMenuTookPauses) {
    world.FindByName("Story")->GetComponent<platform::Canvas>()->Show(false);
    Tap(platform::Key::escape);
    EXPECT_EQ(menu->pauses, 1);
}

TEST_F(DesktopHabitsTest, TheMainMenuKeepsOneCopy) {
    // Two loads of the same scene, so a copy added by each would show in the count.
    world.LoadScene("MainMenu");
    Run(0.05);
    world.LoadScene("MainMenu");
    Run(0.05);
    std::vector<DesktopHabits*> all;
    world.FindObjectsOfType(all, true);
    EXPECT_EQ(all.size(), 1u);
}

}  // namespace

// The line of the mission HUD that names the last goal: shown only while the kills are all that is
// missing, with the number still to kill.
#include <gtest/gtest.h>

#include "camera/player_position.hpp"
#include "game/level_state.hpp"
#include "game/mission.hpp"
#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "scenarios/level_start.hpp"
#include "ui/last_goal_text.hpp"

namespace {

// One level serves all the cases: each overwrites both the samples flag and the kill count, so
// nothing carries over from the case before.
TEST(LastGoalLine, ShowsOnlyWhileTheKillsAreAllThatIsMissing) {
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    const auto error = test_support::StartLevel(world, store, 0, 0);
    ASSERT_FALSE(error) << (error ? error->what() : "");
    world.Step(1.0f / 60.0f);
    auto* line = world.FindObjectOfType<LastGoalText>();
    ASSERT_NE(line, nullptr) << "on the mission HUD";
    platform::Text* text = line->label.get();
    ASSERT_NE(text, nullptr);
    MissionsManager* missions = SceneController::Of(world).missionManager.get();
    ASSERT_NE(missions, nullptr);
    // Read from the level's own mission, so the test follows a changed goal. It has to be at least
    // 2, or `goal - 2` would be negative.
    const int goal = missions->currentMission->killZombiesMission;
    struct Case {
        const char* name;
        bool samples;
        int killed;
        bool shown;
        const char16_t* says;
    };
    // Must outlive the table below, which keeps a pointer into it. Its wording is checked after
    // the loop.
    const std::u16string many = line->Line(2);  // two still to kill
    // With a goal of 10, the kills are 0, 8, 9 and 9. The last two cases differ in the samples
    // flag alone, so it must be what hides the line.
    for (const Case& c :
         {Case{"at the start", false, 0, false, u""},
          Case{"kills missing, samples in", true, goal - 2, true, many.c_str()},
          Case{"one zombie left", true, goal - 1, true, u"Kill 1 more zombie to call the helicopter"},
          Case{"samples still missing", false, goal - 1, false, u""}}) {
        missions->exampleMissionCompleted = c.samples;
        missions->killedZombies = c.killed;
        // The line takes up the new counts during a frame, not when they are written.
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(text->enabled(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(text->text, c.says) << c.name;
        }
    }
    EXPECT_EQ(many, u"Kill 2 more zombies to call the helicopter") << "the number in its place";
    LevelState::Of(world).soldierPosition = {};
}

}  // namespace

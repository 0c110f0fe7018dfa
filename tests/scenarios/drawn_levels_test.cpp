// Levels 2 to 12 (scenes 1 to 11), drawn with the level kit: each loads cleanly with its own mission on
// the counters, holds enough samples and zombies for its goals, and the built-in player wins it from a
// fresh store.
#include <gtest/gtest.h>
#include "game/level_state.hpp"

#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "level/autoplay.hpp"
#include "level_start.hpp"
#include "pickups/collectible_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "player/my_player_controller.hpp"

namespace {

struct Case {
    int level;
    int kills;  // the mission's goals, as the counters must show them
    int samples;
    std::uint64_t seed;  // a seed the built-in player wins on
};

// A goal's counter before anything is done: "0/N".
std::u16string Counter(int goal) {
    const std::string n = "0/" + std::to_string(goal);
    return {n.begin(), n.end()};
}

class DrawnLevel : public ::testing::TestWithParam<Case> {
  protected:
    void Start(bool autoplay) {
        world.trace().Capture();
        const auto error = test_support::StartLevel(world, store, GetParam().level, 0);
        ASSERT_FALSE(error) << (error ? error->what() : "");
        if (autoplay) player = world.CreateObject("Autoplay")->AddComponent<Autoplay>();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (player && player->finished()) return;
            world.Step(1.0f / 60.0f);
        }
    }
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, GetParam().seed};
    Autoplay* player = nullptr;
};

TEST_P(DrawnLevel, LoadsWithoutErrorsAndShowsItsOwnGoals) {
    platform::LogCapture log;
    Start(false);
    Run(5.0f);
    for (const auto& line : log.lines())
        EXPECT_NE(line.level, platform::LogLevel::error) << line.text;
    const Case c = GetParam();
    const auto* kills = world.FindWithTag("KillZombieText")->GetComponent<platform::Text>();
    const auto* samples = world.FindWithTag("SampleText")->GetComponent<platform::Text>();
    EXPECT_EQ(kills->text, Counter(c.kills));
    EXPECT_EQ(samples->text, Counter(c.samples));
    // Every sample the goal asks for lies in the level, and the helicopter waits at its end.
    std::vector<ExampleController*> lying;
    world.FindObjectsOfType(lying);
    EXPECT_GE(static_cast<int>(lying.size()), c.samples);
    EXPECT_NE(world.FindWithTag("Helicopter"), nullptr);
    EXPECT_NE(world.FindWithTag("Arrow"), nullptr) << "the sample pointer";
    // The airdrop counter shows the picture of the weapon in hand; without one it is a blank square.
    const auto* missions = world.FindObjectOfType<MissionsManager>();
    ASSERT_NE(missions, nullptr);
    EXPECT_NE(missions->shotgunSprite, nullptr);
    EXPECT_NE(missions->rifleSprite, nullptr);
}

TEST_P(DrawnLevel, TheAutoplayWinsOnNormal) {
    Start(true);
    Run(300.0f);
    platform::Trace& trace = world.trace();
    const nlohmann::json* won = trace.Last("level_won");
    ASSERT_NE(won, nullptr) << "level " << GetParam().level << " should be won within 5 minutes";
    EXPECT_EQ((*won)["level"], GetParam().level);
    const nlohmann::json* kill = trace.Last("zombie_killed");
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ((*kill)["goal"], GetParam().kills);
    EXPECT_GE((*kill)["killed"], GetParam().kills);
    const nlohmann::json* sample = trace.Last("sample_collected");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ((*sample)["collected"], GetParam().samples);
    EXPECT_EQ(store.GetInt("max_level"), GetParam().level + 1) << "the next level unlocked and saved";
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawnLevel,
                         ::testing::Values(Case{1, 10, 4, 1}, Case{2, 14, 4, 1}, Case{3, 18, 5, 1},
                                           Case{4, 20, 5, 1}, Case{5, 22, 6, 1}, Case{6, 24, 6, 1},
                                           Case{7, 26, 6, 1}, Case{8, 28, 6, 1}, Case{9, 30, 7, 1},
                                           Case{10, 32, 7, 1}, Case{11, 34, 7, 1}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace

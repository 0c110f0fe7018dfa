#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "game/level_makers.hpp"
#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "level/autoplay.hpp"
#include "level_start.hpp"
#include "platform/core/world.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"

namespace {

// How one generated level went for the built-in player, from a fresh store on Normal.
struct GeneratedRun {
    bool won = false;
    float seconds = 0.0f;
    int kills = 0, samples = 0;
    int health = 0;
};

GeneratedRun PlayGenerated(std::uint64_t levelSeed, std::uint64_t runSeed) {
    platform::SettingsStore store;
    platform::World world(EVAC_SOURCE_DATA_DIR, runSeed);
    InstallLevelMakers(world);
    GeneratedRun run;
    const auto error =
        test_support::StartLevel(world, store, -1, 0, "generated-" + std::to_string(levelSeed));
    EXPECT_FALSE(error) << (error ? error->what() : "");
    if (error) return run;
    auto* player = world.CreateObject("Autoplay")->AddComponent<Autoplay>();
    // Twenty minutes of play at most, as tools/autoplay_table.py gives a run.
    int frames = 0;
    for (; frames < 60 * 1200 && !player->finished(); ++frames)
        world.Step(1.0f / 60.0f);
    const SceneController& level = SceneController::Of(world);
    run.won = level.winShown;
    run.seconds = static_cast<float>(frames) / 60.0f;
    if (const MissionsManager* missions = level.missionManager.get()) {
        run.kills = missions->killedZombies;
        run.samples = missions->collectedExamples;
    }
    if (const MyPlayerController* soldier = level.playerController.get()) run.health = soldier->Health();
    return run;
}

// Levels the generator makes are the built-in player's test bed: it wins nearly all of them, on a spread
// of level seeds and run seeds (the levels differ in theme, mission, buildings, pits over which samples
// hang, barricades and hazards). One lost run in ten is let by; more is a fault in the player or in the
// generator (a level a fair player cannot win).
TEST(GeneratedLevels, TheBuiltInPlayerWinsNearlyAllOfThem) {
    int played = 0, won = 0;
    for (std::uint64_t levelSeed = 1; levelSeed <= 10; ++levelSeed) {
        const GeneratedRun run = PlayGenerated(levelSeed, levelSeed);
        ++played;
        won += run.won ? 1 : 0;
        std::printf("generated-%llu: %s at %.1f s, %d kills, %d samples, health %d\n",
                    static_cast<unsigned long long>(levelSeed), run.won ? "won" : "LOST", run.seconds,
                    run.kills, run.samples, run.health);
    }
    EXPECT_GE(won * 10, played * 9) << won << " of " << played << " generated levels won";
}

}  // namespace

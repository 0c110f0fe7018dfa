// Every shipped level on every difficulty, with a soldier who stands still, over several seeds: each
// zombie starts out of the camera's sight and at least half the view's width from him, none reaches him
// in the first seconds, and on the first level he lives long enough to read the screen. The same placing
// holds while he goes through the level (the built-in player plays it: runs, jumps, turns back).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "game/level_state.hpp"
#include "game/scene_controller.hpp"
#include "level/autoplay.hpp"
#include "level_start.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"
#include "support/shipped_levels.hpp"
#include "zombies/zombie_controller.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSeconds = 35.0f;         // how long each idle run lasts
constexpr double kFirstReach = 5.0;       // no zombie within biting distance of him before this
constexpr double kFirstLevelLife = 30.0;  // an idle soldier's least life on the first level, Normal
constexpr float kZombieHalfWidth = 0.5f;  // half a zombie's picture: wholly out of sight past the edge

struct IdleRun {
    double firstReach = -1.0;  // game time a zombie first came within biting distance, -1: never
    double died = -1.0;
    int spawned = 0;
    std::vector<std::string> faults;
};

// `played`: the built-in player plays instead of the soldier standing still.
IdleRun RunLevel(int level, int difficulty, std::uint64_t seed, bool played = false) {
    IdleRun run;
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, seed};
    world.trace().Capture();
    const auto error = test_support::StartLevel(world, store, level, difficulty);
    if (error) {
        run.faults.push_back(error->what());
        return run;
    }
    if (played) world.CreateObject("Autoplay")->AddComponent<Autoplay>();
    std::size_t seen = 0;
    std::vector<ZombieController*> zombies;
    for (int frame = 0; frame < static_cast<int>(kSeconds * 60.0f); ++frame) {
        world.Step(kFrame);
        const double now = world.time().time;
        const MyPlayerController* soldier = SceneController::Of(world).playerController.get();
        const platform::Camera* camera = platform::Camera::main(world);
        if (!soldier || !camera) {
            run.faults.push_back("no soldier or no camera");
            break;
        }
        const platform::Vec3 him = soldier->transform().position();
        const platform::View view = camera->view();
        const auto& lines = world.trace().captured();
        for (; seen < lines.size(); ++seen) {
            const nlohmann::json& e = lines[seen];
            if (e["event"] == "player_dead" && run.died < 0.0) run.died = e["time"].get<double>();
            if (e["event"] != "zombie_spawned") continue;
            ++run.spawned;
            const float x = e["x"].get<float>();
            const float y = e["y"].get<float>();
            const bool inSightX = std::fabs(x - view.center.x) < view.halfWidth() + kZombieHalfWidth;
            const bool inSightY =
                std::fabs(y - view.center.y) < view.orthographicSize + kZombieHalfWidth * 2.0f;
            if (inSightX && inSightY)
                run.faults.push_back("zombie put in sight at (" + std::to_string(x) + ", " +
                                     std::to_string(y) + ") at " + std::to_string(now) + " s");
            if (std::fabs(x - him.x) < view.halfWidth())
                run.faults.push_back("zombie put " + std::to_string(std::fabs(x - him.x)) +
                                     " m from him at " + std::to_string(now) + " s");
        }
        if (run.firstReach < 0.0 && !soldier->dead) {
            world.FindObjectsOfType(zombies);
            for (const ZombieController* z : zombies) {
                const platform::Vec3 p = z->transform().position();
                if (z->Health() > 0 && std::fabs(p.x - him.x) <= z->distanceToAttack &&
                    std::fabs(p.y - him.y) <= z->playerIsNearYDistance)
                    run.firstReach = now;
            }
        }
    }
    LevelState::Of(world).soldierPosition = {};
    return run;
}

struct Case {
    int level;
    int difficulty;
};

class SpawnFairness : public ::testing::TestWithParam<Case> {};

TEST_P(SpawnFairness, ZombiesStartOutOfSightAndNoneReachesAnIdleSoldierEarly) {
    const Case c = GetParam();
    int spawned = 0;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const IdleRun run = RunLevel(c.level, c.difficulty, seed);
        for (const std::string& fault : run.faults)
            ADD_FAILURE() << "seed " << seed << ": " << fault;
        spawned += run.spawned;
        if (run.firstReach >= 0.0) {
            EXPECT_GE(run.firstReach, kFirstReach)
                << "seed " << seed << ": the first zombie reached him too soon";
        }
        if (c.level == 0 && c.difficulty == 0 && run.died >= 0.0) {
            EXPECT_GE(run.died, kFirstLevelLife) << "seed " << seed << ": an idle soldier on the first level";
        }
    }
    EXPECT_GT(spawned, 0) << "zombies come at all";
}

TEST_P(SpawnFairness, ZombiesStartOutOfSightOfASoldierGoingThroughTheLevel) {
    const Case c = GetParam();
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const IdleRun run = RunLevel(c.level, c.difficulty, seed, true);
        for (const std::string& fault : run.faults)
            ADD_FAILURE() << "seed " << seed << ": " << fault;
    }
}

std::vector<Case> AllLevels() {
    std::vector<Case> out;
    for (int level = 0; level < test_support::ShippedLevelCount(); ++level)
        for (int difficulty = 0; difficulty < 3; ++difficulty)
            out.push_back({level, difficulty});
    return out;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    static const char* const kNames[] = {"Normal", "Hard", "Legend"};
    return "Level" + std::to_string(info.param.level) + kNames[info.param.difficulty];
}

INSTANTIATE_TEST_SUITE_P(Levels, SpawnFairness, ::testing::ValuesIn(AllLevels()), CaseName);

}  // namespace

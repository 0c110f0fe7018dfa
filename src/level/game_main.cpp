/*
 * Fills in the hooks through which the application loop reaches the game, and starts that loop
 * with them. One hook turns the command line into launch options kept in the world, one refuses a
 * level beyond the last, one writes the run's state as JSON, and a pair adds the autoplay and
 * tells when it has finished. The command hook does the jobs that need no play (generating,
 * dumping or checking a level) and answers with an exit code, or with nothing when none was asked
 * for.
 */
#include "level/game_main.hpp"
#include "game/level_state.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/game_manager.hpp"
#include "game/launch_options.hpp"
#include "game/level_generator.hpp"
#include "game/level_makers.hpp"
#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "level/autoplay.hpp"
#include "level/level_check.hpp"
#include "platform/app/app.hpp"
#include "platform/app/frame_loop.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/scene_build.hpp"
#include "platform/scenes/scene_dump.hpp"
#include "platform/scenes/scene_loader.hpp"
#include "player/my_player_controller.hpp"

namespace game {

platform::GameHooks MakeGameHooks() {
    platform::GameHooks hooks;
    hooks.beforeFirstScene = [](platform::World& world, const platform::CommandLine& options) {
        InstallLevelMakers(world);
        // Level scenes are named by their index: "--scene 2" means the third level and its mission.
        std::optional<int> sceneLevel;
        const std::string& scene = options.scene;
        // The length is tested before the conversion: at most three digits, all of them 0 to 9, so
        // std::stoi can neither throw nor overflow. "12" gives 12, while "-1", "1234" or a scene's
        // file name leaves sceneLevel empty.
        if (!scene.empty() && scene.size() <= 3 &&
            std::all_of(scene.begin(), scene.end(), [](char c) { return c >= '0' && c <= '9'; }))
            sceneLevel = std::stoi(scene);
        // With none of the three given, the world's launch options are not touched at all.
        if (!options.level && !options.difficulty && !sceneLevel) return;
        LaunchOptions& launch = LaunchOptions::KeptIn(world);
        // The options are copied as optionals, so one that was not given stays empty here and can
        // be told from a given 0.
        launch.level = options.level;
        launch.difficulty = options.difficulty;
        launch.sceneLevel = sceneLevel;
    };
    hooks.summary = [](platform::World& world, nlohmann::json& summary) {
        GameManager& gm = GameManager::Of(world);
        summary["level"] = gm.level;
        summary["max_level"] = gm.maxLevel;
        summary["weapon"] = static_cast<int>(LevelState::Of(world).weaponInHand);
        // The mission counts, and below them the soldier's figures, are written only when their
        // objects exist; a reader of the summary has to expect those keys to be absent.
        if (const SceneController* level = SceneController::Registered(world)) {
            if (const MissionsManager* missions = level->missionManager.get()) {
                summary["killed"] = missions->killedZombies;
                summary["samples"] = missions->collectedExamples;
            }
        }
        if (const auto* soldier = world.FindObjectOfType<MyPlayerController>(true)) {
            const platform::Vec3 p = soldier->transform().position();
            summary["health"] = soldier->Health();
            summary["player_x"] = p.x;
            summary["player_y"] = p.y;
        }
    };
    hooks.checkLaunch = [](platform::World& world,
                           const platform::CommandLine& options) -> std::optional<std::string> {
        // The last level is the game manager's data, known only now that the first scene is built.
        const GameManager* gm = GameManager::Registered(world);
        // The last level itself is allowed: with a levelCount of 9, 9 passes and 10 is refused.
        // Without a registered game manager there is no limit to compare with, and the launch goes
        // on.
        if (!options.level || !gm || *options.level <= gm->levelCount) return std::nullopt;
        return platform::OptionError("--level", "from 0 to " + std::to_string(gm->levelCount),
                                     std::to_string(*options.level));
    };
    // The autoplay's player, shared by the two hooks so that the per-frame check scans nothing.
    auto player = std::make_shared<platform::Ref<Autoplay>>();
    hooks.installAutoplay = [player](platform::World& world) {
        platform::GameObject* holder = world.CreateObject("Autoplay");
        // The holder outlives scene loads, so one autoplay plays on from level to level and the
        // shared reference stays good.
        world.KeepAcrossLoads(holder);
        *player = holder->AddComponent<Autoplay>();
    };
    hooks.finished = [player](platform::World&) {
        // Until the autoplay is installed the reference is empty, which reads as not finished.
        const Autoplay* p = player->get();
        return p && p->finished();
    };
    hooks.watchKeepsTag = "Player";
    hooks.command = [](const platform::CommandLine& options,
                       const std::string& dataDir) -> std::optional<int> {
        // The jobs are tried in a fixed order, generate, dump, check, and the first one asked for
        // ends the command; the others are then ignored.
        if (options.generate) {
            try {
                std::printf("%s\n", GenerateLevel(dataDir, *options.generate).scene.dump(1).c_str());
                return 0;
            } catch (const platform::DataError& e) {
                // Errors go to stderr with exit code 2, which keeps stdout for the JSON alone.
                std::fprintf(stderr, "evac: %s\n", e.what());
                return 2;
            }
        }
        if (!options.dumpScene.empty()) {
            try {
                platform::World world(dataDir, 1);
                // The makers are installed in this private world before the scene is loaded into
                // it, as beforeFirstScene does for the played one.
                InstallLevelMakers(world);
                const nlohmann::json map = platform::SceneMapObjects(world, options.dumpScene);
                // Both the map and the build are finished before the first line is printed, so a
                // data error in either leaves stdout empty.
                const platform::SceneBuild build = platform::LoadSceneFile(world, options.dumpScene);
                for (const auto& description : map)
                    std::printf("%s\n", description.dump().c_str());
                std::printf("%s", platform::DescribeSceneBuild(build).c_str());
                return 0;
            } catch (const platform::DataError& e) {
                std::fprintf(stderr, "evac: %s\n", e.what());
                return 2;
            }
        }
        if (options.checkLevel.empty()) return std::nullopt;
        const LevelCheck check = CheckLevel(dataDir, options.checkLevel, options.level);
        for (const std::string& line : check.faults)
            std::fprintf(stderr, "%s\n", line.c_str());
        if (!check.passed()) return 2;
        std::printf("level scene %s can be won; the soldier's fastest routes:\n", options.checkLevel.c_str());
        for (const std::string& line : check.routes)
            std::printf("  %s\n", line.c_str());
        return 0;
    };
    return hooks;
}

int RunGame(int argc, char** argv) {
    auto parsed = platform::ParseCommandLine(argc, argv);
    // No options means the command line has already settled the outcome; its exit code is returned
    // and no App is made.
    if (!parsed.options) return parsed.exitCode;
    return platform::RunFrameLoop(std::make_unique<platform::App>(*parsed.options, MakeGameHooks()));
}

}  // namespace game

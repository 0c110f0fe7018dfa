#pragma once
// A world as the program makes it, with a scene loaded, and the two whole-game timings the game-run
// programs share: start to first frame, and the built-in player's play against real time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "clocks.hpp"
#include "level/autoplay.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"
#include "scenarios/level_start.hpp"

namespace bench {

inline constexpr float kFrame = 1.0f / 60.0f;

// The scene loaded over the game-wide objects; a level (as --level N --difficulty 0 chooses it before
// the scene starts) when `level` is 0 or more. `ok` is false when the scene does not load.
struct GameSession {
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    bool ok = false;
    explicit GameSession(const std::string& scene, int level = -1) {
        platform::RenderSystem::Of(world).setDrawListWanted(false);  // as `--headless` runs
        ok = !test_support::StartLevel(world, store, level, 0, scene);
    }
};

// World, systems, persistent objects, the scene and its first frame; the teardown is not timed.
inline void TimeStartToFirstFrame(benchmark::State& state, const std::string& scene, int level = -1) {
    for (auto _ : state) {
        auto game = std::make_unique<GameSession>(scene, level);
        if (!game->ok) {
            state.SkipWithError("the scene did not load");
            return;
        }
        game->world.Step(kFrame);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

// The built-in player plays the scene until it is done or `maxFrames` have run; only the play is timed.
// Counters: game_s (game seconds a play), and game seconds per second of play by each clock:
// x_real_time_cpu (this thread's CPU time) and x_real_time_wall (the wall clock).
inline void TimeAutoplay(benchmark::State& state, const std::string& scene, int level, int maxFrames) {
    double gameSeconds = 0.0, cpuSeconds = 0.0, wallSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<GameSession>(scene, level);
        if (!game->ok) {
            state.SkipWithError("the scene did not load");
            return;
        }
        auto* player = game->world.CreateObject("Autoplay")->AddComponent<Autoplay>();
        state.ResumeTiming();
        const double cpu0 = ThreadCpuSeconds(), wall0 = WallSeconds();
        int frames = 0;
        for (; frames < maxFrames && !player->finished(); ++frames)
            game->world.Step(kFrame);
        cpuSeconds += ThreadCpuSeconds() - cpu0;
        wallSeconds += WallSeconds() - wall0;
        state.PauseTiming();
        gameSeconds += frames * static_cast<double>(kFrame);
        game.reset();
        state.ResumeTiming();
    }
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["x_real_time_cpu"] = cpuSeconds > 0.0 ? gameSeconds / cpuSeconds : 0.0;
    state.counters["x_real_time_wall"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}

}  // namespace bench

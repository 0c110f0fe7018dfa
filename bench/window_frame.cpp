// The game's own window loop, frames unpaced, under a display (Xvfb will do): every shipped level
// played by the built-in player on Normal from a fresh store, and ZombieTest with 999 zombies in the
// camera's view (the soldier kept standing), in a window of 1280 x 720 and of 1920 x 1080, with SDL's
// software renderer and with its OpenGL one (on a machine without a GPU: Mesa's software rasteriser;
// EVAC_BENCH_RENDERERS picks others, for example opengles2).
// One run plays EVAC_BENCH_SECONDS (12 by default) of frames (EVAC_BENCH_SHARP=1: with the sharp fill); the
// first second's frames (textures loaded, pools filled) are left out of the figures.
//
// Names: RENDERER/WIDTHxHEIGHT/SCENE, for example software/1920x1080/3; --benchmark_filter picks runs.
// Counters: fps (frames over their wall time), the median frame and the slowest 1% (p99), in ms.
//
// Goals: every shipped level at >= 60 fps at both sizes with both renderers; ZombieTest with 999
// zombies at >= 60 fps at 1280 x 720.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "figure_runs.hpp"
#include "level/game_main.hpp"
#include "platform/app/app.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/render_target.hpp"
#include "platform/settings/preferences.hpp"
#include "zombie_crowd.hpp"

namespace {

constexpr int kCrowd = 999;
constexpr int kWarmUpFrames = 60;

int Seconds() {
    const char* text = std::getenv("EVAC_BENCH_SECONDS");
    const int s = text ? std::atoi(text) : 0;
    return s > 0 ? s : 12;
}

// EVAC_BENCH_RENDERERS: SDL's names of the renderers to run, comma-separated ("software,opengl").
std::vector<std::string> Renderers() {
    const char* text = std::getenv("EVAC_BENCH_RENDERERS");
    std::string list = text && *text ? text : "software,opengl";
    std::vector<std::string> names;
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        if (comma > at) names.push_back(list.substr(at, comma - at));
        at = comma + 1;
    }
    return names;
}

// EVAC_BENCH_SHARP=1: the player's sharp fill instead of whole-number enlargement with bars.
bool Sharp() {
    const char* text = std::getenv("EVAC_BENCH_SHARP");
    return text && std::string(text) == "1";
}

// Holds the crowd in view and the soldier up, frame after frame.
class Crowd : public platform::Component {
  public:
    void OnFrame() override {
        crowd_.Hold(world());
        bench::KeepSoldierAlive(world());
    }

  private:
    bench::Crowd crowd_{kCrowd, bench::Placement::inView};
};

struct Figures {
    std::vector<double> frames;  // seconds each
    std::string renderer;
};

void PlayInWindow(benchmark::State& state, const std::string& renderer, int width, int height,
                  const std::string& scene) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb: see bench/README.md)");
        return;
    }
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("evac-bench-window-" + std::to_string(getpid()) + ".json");
    Figures figures;
    for (auto _ : state) {
        std::filesystem::remove(store);
        std::filesystem::remove(platform::Preferences::FileBeside(store));
        if (Sharp()) platform::Preferences(platform::Preferences::FileBeside(store)).SetSharpFill(true);
        platform::CommandLine options;
        options.scene = scene;
        options.store = store.string();
        options.frames = 60L * Seconds();
        options.windowWidth = width;
        options.windowHeight = height;
        const bool crowd = scene == "ZombieTest";
        options.autoplay = !crowd;
        platform::GameHooks hooks = game::MakeGameHooks();
        if (crowd) {
            auto before = hooks.beforeFirstScene;
            hooks.beforeFirstScene = [before](platform::World& world, const platform::CommandLine& o) {
                if (before) before(world, o);
                platform::GameObject* holder = world.CreateObject("BenchCrowd");
                world.KeepAcrossLoads(holder);
                holder->AddComponent<Crowd>();
            };
        }
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer.c_str());
        platform::App app(options, hooks);
        figures.frames.clear();
        long seen = 0;
        app.MeasureFrames([&figures, &seen](platform::World& world, double seconds) {
            if (figures.renderer.empty())
                if (const platform::RenderTarget* t = platform::RenderSystem::Of(world).target()) {
                    SDL_RendererInfo info;
                    if (SDL_GetRendererInfo(t->renderer(), &info) == 0) figures.renderer = info.name;
                }
            if (++seen > kWarmUpFrames) figures.frames.push_back(seconds);
        });
        const int status = app.Run();
        if (status != 0 || figures.frames.empty()) {
            state.SkipWithError("the game did not run in a window");
            break;
        }
        double total = 0.0;
        for (const double f : figures.frames)
            total += f;
        state.SetIterationTime(total / static_cast<double>(figures.frames.size()));
    }
    std::filesystem::remove(store);
    std::filesystem::remove(platform::Preferences::FileBeside(store));
    if (figures.frames.empty()) return;
    std::vector<double> sorted = figures.frames;
    std::sort(sorted.begin(), sorted.end());
    double total = 0.0;
    for (const double f : sorted)
        total += f;
    state.counters["fps"] = static_cast<double>(sorted.size()) / total;
    state.counters["median_ms"] = sorted[sorted.size() / 2] * 1000.0;
    state.counters["p99_ms"] = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)] * 1000.0;
    state.counters["frames"] = static_cast<double>(sorted.size());
    // SDL falls back to another renderer when the one asked for cannot start: the label says which ran.
    state.SetLabel(figures.renderer);
}

class FpsReporter : public benchmark::ConsoleReporter {
  public:
    struct Row {
        double fps = 0, median = 0, p99 = 0;
        std::string ran;
    };
    std::map<std::string, Row> rows;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (!bench::IsFigure(r)) continue;
            auto at = [&r](const char* name) {
                auto it = r.counters.find(name);
                return it == r.counters.end() ? 0.0 : static_cast<double>(it->second);
            };
            rows[r.run_name.str()] = {at("fps"), at("median_ms"), at("p99_ms"), r.report_label};
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::string> scenes;
    for (int level = 0; level < 12; ++level)
        scenes.push_back(std::to_string(level));
    scenes.push_back("ZombieTest");
    for (const std::string& renderer : Renderers())
        for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}})
            for (const std::string& scene : scenes) {
                const std::string name =
                    renderer + "/" + std::to_string(w) + "x" + std::to_string(h) + "/" + scene;
                benchmark::RegisterBenchmark(name.c_str(),
                                             [renderer, w = w, h = h, scene](benchmark::State& state) {
                                                 PlayInWindow(state, renderer, w, h, scene);
                                             })
                    ->Iterations(1)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
    FpsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nthe game's window loop, unpaced         goal: >= 60 fps (ZombieTest: at 1280x720)\n");
    for (const auto& [full, row] : reporter.rows) {
        const std::string name = full.substr(0, full.find("/iterations"));
        std::printf("  %-28s %6.1f fps  median %5.2f ms  p99 %6.2f ms  %s%s\n", name.c_str(), row.fps,
                    row.median, row.p99, row.ran.c_str(), row.fps >= 60.0 ? "" : "  below the goal");
    }
    benchmark::Shutdown();
    return 0;
}

// The drawing of a busy frame: the ZombieTest level with N zombies in the camera's view, drawn through
// the render system (sprites collected, sorted and painted) by the off-screen software renderer at
// 1280 x 720 and, when a display is there (for example Xvfb), by the window renderer with SDL's
// software driver and no vertical sync. One iteration is one Present; the level does not advance.
//
// Goal: the window at 60 fps with 1000 zombies under the software renderer, i.e. a frame (game step
// and drawing) within 16.7 ms.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "figure_runs.hpp"
#include "level_fixture.hpp"
#include "platform/render/offscreen_target.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/window_target.hpp"

namespace {

constexpr int kSettleFrames = 120;

bool VideoReady() {
    static const bool ready = [] {
        if (!std::getenv("DISPLAY")) return false;
        // The driver is the user's choice (SDL_RENDER_DRIVER); by default SDL's own software renderer,
        // showing its picture straight through the X server (SDL would otherwise hand it to an OpenGL
        // texture whose vertical sync hides the drawing time). No vertical sync either way.
        if (!std::getenv("SDL_RENDER_DRIVER")) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        if (!std::getenv("SDL_FRAMEBUFFER_ACCELERATION")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!std::getenv("SDL_RENDER_VSYNC")) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }();
    return ready;
}

void Draw(benchmark::State& state, bool window) {
    const int n = static_cast<int>(state.range(0));
    if (window && !VideoReady()) {
        state.SkipWithError("no display (run under Xvfb: see bench/README.md)");
        return;
    }
    bench::Level level(n, bench::Level::Placement::inView);
    if (!level.ok) {
        state.SkipWithError("ZombieTest did not load");
        return;
    }
    level.Frames(kSettleFrames);
    platform::RenderSystem& render = platform::RenderSystem::Of(level.world);
    if (window) {
        auto target = std::make_unique<platform::WindowTarget>("evac bench", 1280, 720);
        if (!target->ok()) {
            state.SkipWithError("cannot open a window");
            return;
        }
        target->SetVSync(0);
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(target->renderer(), &info) == 0) state.SetLabel(info.name);
        render.SetTarget(std::move(target));
    } else {
        render.SetTarget(std::make_unique<platform::OffscreenTarget>(1280, 720));
    }
    render.Present(level.world);  // textures loaded
    for (auto _ : state) {
        render.Present(level.world);
        if (window) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
        }
    }
    state.counters["sprites"] = static_cast<double>(render.drawList().sprites.size());
    render.SetTarget(nullptr);
}

void Offscreen(benchmark::State& state) {
    Draw(state, false);
}
void Window(benchmark::State& state) {
    Draw(state, true);
}

BENCHMARK(Offscreen)->Arg(0)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Window)->Arg(0)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

class FrameReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> ms;  // wall time per Present, medians when repeated
    std::map<std::string, bool> median;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (!bench::IsFigure(r)) continue;
            const bool isMedian = bench::IsMedian(r);
            const std::string name = r.run_name.str();
            if (median[name] && !isMedian) continue;
            ms[name] = r.GetAdjustedRealTime();
            median[name] = isMedian;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\ndrawing one frame (wall time)           goal: 60 fps with 1000 zombies in the window\n");
    for (const auto& [name, t] : reporter.ms)
        std::printf("  %-16s %7.2f ms  = %6.1f fps for the drawing alone%s\n", name.c_str(), t, 1000.0 / t,
                    reporter.median[name] ? "  median" : "");
    benchmark::Shutdown();
    if (VideoReady()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}

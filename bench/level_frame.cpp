// A frame of a running level with N zombies alive (no drawing, as headless), held against the time the
// level's own Box2D world spends in its step in the same frames of the same process; and the heap
// allocations of a frame (every malloc, counted by this program's allocation hook). One iteration is six
// frames of 1/60 s (five physics steps of 0.02 s); every figure printed is per frame.
//
// Goals: game frame / its own Box2D step <= 1.3 at 200 and at 1000 zombies; <= 2 ms a frame with 1000;
// the cost per zombie within 20% from 10 to 1000; 0 allocations a frame.
#include <benchmark/benchmark.h>
#include <box2d/b2_world.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "clocks.hpp"
#include "figure_runs.hpp"
#include "level_fixture.hpp"

namespace {

constexpr int kSettleFrames = 180;   // the first seconds of a level: pools warm, zombies on their floors
constexpr int kCountedFrames = 600;  // ten seconds of play counted for allocations

std::map<int, double> allocationsPerFrame;

void LevelFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bench::Level level(n);
    if (!level.ok) {
        state.SkipWithError("ZombieTest did not load");
        return;
    }
    level.Frames(kSettleFrames);
    platform::PhysicsWorld& physics = level.physics();
    physics.setStepTiming(true);
    long frames = 0;
    const double cpu0 = bench::ThreadCpuSeconds();
    const double wall0 = bench::WallSeconds();
    for (auto _ : state) {
        level.Frames(bench::kFramesPerIteration);
        frames += bench::kFramesPerIteration;
    }
    const double cpu = bench::ThreadCpuSeconds() - cpu0;
    const double wall = bench::WallSeconds() - wall0;
    const platform::PhysicsWorld::StepTime step = physics.stepTime();
    physics.setStepTiming(false);
    // Allocations are counted outside the timed loop, over play that goes on from where it stopped.
    alloc_counter::Start();
    level.Frames(kCountedFrames);
    const long long allocations = alloc_counter::Stop();
    allocationsPerFrame[n] = static_cast<double>(allocations) / kCountedFrames;
    const double perFrame = frames > 0 ? 1e6 / static_cast<double>(frames) : 0.0;  // seconds to us a frame
    state.counters["zombies"] = level.inPlay;
    state.counters["released"] = level.releasedInAll();
    state.counters["bodies"] = static_cast<double>(physics.box2d().GetBodyCount());
    state.counters["frame_cpu_us"] = cpu * perFrame;
    state.counters["box2d_cpu_us"] = step.cpuSeconds * perFrame;
    state.counters["frame/box2d_cpu"] = step.cpuSeconds > 0.0 ? cpu / step.cpuSeconds : 0.0;
    state.counters["frame/box2d_wall"] = step.wallSeconds > 0.0 ? wall / step.wallSeconds : 0.0;
    state.counters["allocs/frame"] = allocationsPerFrame[n];
}

void Register() {
    for (const int n : {10, 50, 200, 1000})
        benchmark::RegisterBenchmark("LevelFrame", LevelFrame)->Arg(n)->Unit(benchmark::kMicrosecond);
}

class FigureReporter : public benchmark::ConsoleReporter {
  public:
    struct Figures {
        std::map<std::string, double> counters;
        double realUs = 0.0;
        bool median = false;
    };
    std::map<int, Figures> byZombies;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (!bench::IsFigure(r)) continue;
            int n = 0;
            if (std::sscanf(r.run_name.str().c_str(), "LevelFrame/%d", &n) != 1) continue;
            const bool median = bench::IsMedian(r);
            Figures& f = byZombies[n];
            if (f.median && !median) continue;
            f.median = median;
            f.realUs = r.GetAdjustedRealTime() / bench::kFramesPerIteration;  // reported in microseconds
            f.counters.clear();
            for (const auto& [name, counter] : r.counters)
                f.counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Register();
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nper frame (1/60 s), the level's own Box2D step timed inside the same frames      goal\n");
    double perZombieAt10 = 0.0;
    for (auto& [zombies, f] : reporter.byZombies) {
        const double frameUs = f.counters["frame_cpu_us"];
        const double perZombie = frameUs / zombies;
        if (zombies == 10) perZombieAt10 = perZombie;
        std::printf("  %4d zombies: frame %8.1f us CPU (%.1f us wall); its Box2D step %8.1f us CPU%s\n",
                    zombies, frameUs, f.realUs, f.counters["box2d_cpu_us"], f.median ? "  (medians)" : "");
        std::printf("                 frame / own Box2D step: %.3f by CPU time, %.3f by the wall clock%s\n",
                    f.counters["frame/box2d_cpu"], f.counters["frame/box2d_wall"],
                    zombies >= 200 ? "  (<= 1.3)" : "");
        if (perZombieAt10 > 0.0 && zombies > 10)
            std::printf("                 %.2f us a zombie = %.3f x the cost at 10  (<= 1.20)\n", perZombie,
                        perZombie / perZombieAt10);
        else
            std::printf("                 %.2f us a zombie\n", perZombie);
        if (zombies == 1000) std::printf("                 %.3f ms a frame  (<= 2 ms)\n", frameUs / 1000.0);
    }
    std::printf("\nheap allocations per frame after the first seconds, every malloc (goal 0)\n");
    for (const auto& [n, a] : allocationsPerFrame)
        std::printf("  %4d zombies: %.2f\n", n, a);
    benchmark::Shutdown();
    return 0;
}

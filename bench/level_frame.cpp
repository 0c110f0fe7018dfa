// A frame of a running level with N zombies alive (no drawing, as headless) against a bare Box2D world
// stepping a copy of the same bodies, shapes and filters; and the heap allocations of a frame, counted
// by this program's operator new. One iteration is six frames of 1/60 s (five physics steps of 0.02 s)
// for the level and five steps for Box2D; every figure printed is per frame.
//
// Goals: level / Box2D <= 1.15 at 200 and at 1000 zombies; <= 2 ms a frame with 1000; the cost per
// zombie within 20% from 10 to 1000; 0 allocations a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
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
    for (auto _ : state)
        level.Frames(bench::kFramesPerIteration);
    // Allocations are counted outside the timed loop, over play that goes on from where it stopped.
    alloc_counter::Start();
    level.Frames(kCountedFrames);
    const long long allocations = alloc_counter::Stop();
    allocationsPerFrame[n] = static_cast<double>(allocations) / kCountedFrames;
    state.counters["zombies"] = level.released;
    state.counters["bodies"] = static_cast<double>(level.physics().box2d().GetBodyCount());
    state.counters["allocs/frame"] = allocationsPerFrame[n];
}

void Box2DFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::unique_ptr<bench::BareWorld> bare;
    {
        bench::Level level(n);
        if (!level.ok) {
            state.SkipWithError("ZombieTest did not load");
            return;
        }
        level.Frames(kSettleFrames);
        bare = std::make_unique<bench::BareWorld>(level.physics());
    }
    bare->Steps(50);
    for (auto _ : state)
        bare->Steps(bench::kStepsPerIteration);
    state.counters["bodies"] = bare->bodyCount();
}

// Level and Box2D runs of one size one after the other, so that both see the same load on the machine
// (--benchmark_enable_random_interleaving mixes the repetitions further).
void Register() {
    for (const int n : {10, 50, 200, 1000}) {
        benchmark::RegisterBenchmark("LevelFrame", LevelFrame)->Arg(n)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Box2DFrame", Box2DFrame)->Arg(n)->Unit(benchmark::kMicrosecond);
    }
}

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    struct Times {
        double realNs = 0.0;
        double cpuNs = 0.0;
        bool median = false;
    };
    std::map<std::string, Times> perIteration;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (!bench::IsFigure(r)) continue;
            const bool median = bench::IsMedian(r);
            Times& t = perIteration[r.run_name.str()];
            if (t.median && !median) continue;
            // Reported in microseconds.
            t = {r.GetAdjustedRealTime() * 1000.0, r.GetAdjustedCPUTime() * 1000.0, median};
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Register();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nper frame (1/60 s; CPU time)                         goal\n");
    double perZombieAt10 = 0.0;
    for (const char* n : {"10", "50", "200", "1000"}) {
        const auto level = reporter.perIteration.find(std::string("LevelFrame/") + n);
        const auto box2d = reporter.perIteration.find(std::string("Box2DFrame/") + n);
        if (level == reporter.perIteration.end() || box2d == reporter.perIteration.end()) continue;
        const double levelUs = level->second.cpuNs / 1000.0 / bench::kFramesPerIteration;
        const double box2dUs = box2d->second.cpuNs / 1000.0 / bench::kFramesPerIteration;
        const int zombies = std::stoi(n);
        const double perZombie = levelUs / zombies;
        if (zombies == 10) perZombieAt10 = perZombie;
        std::printf("  %4d zombies: level %8.1f us  Box2D %8.1f us  ratio %.3f%s%s\n", zombies, levelUs,
                    box2dUs, levelUs / box2dUs, zombies >= 200 ? "  (<= 1.15)" : "",
                    level->second.median && box2d->second.median ? "  medians" : "");
        std::printf("                 %.2f us a zombie%s;  level %.1f us wall time\n", perZombie,
                    perZombieAt10 > 0.0 && zombies > 10
                        ? (std::string(" = ") + std::to_string(perZombie / perZombieAt10).substr(0, 5) +
                           " x the cost at 10 (<= 1.20)")
                              .c_str()
                        : "",
                    level->second.realNs / 1000.0 / bench::kFramesPerIteration);
        if (zombies == 1000) std::printf("                 %.3f ms a frame (<= 2 ms)\n", levelUs / 1000.0);
    }
    std::printf("\nheap allocations per frame after the first seconds (goal 0)\n");
    for (const auto& [n, a] : allocationsPerFrame)
        std::printf("  %4d zombies: %.2f\n", n, a);
    benchmark::Shutdown();
    return 0;
}

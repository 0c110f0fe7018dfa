// Whole-game figures, headless, in this program: how fast the built-in player runs a level against
// real time, how long the start takes (world, systems, persistent objects, the scene loaded and its
// first frame run), and the peak resident memory after a full level. The scene is the practice level
// (EVAC_BENCH_SCENE overrides it, for example with a shipped level's number).
//
// Goals: autoplay at >= 1000x real time; start to first frame <= 20 ms; peak memory <= 40 MB.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "figure_runs.hpp"
#include "game_session.hpp"

namespace {

constexpr int kLevelFrames = 60 * 90;  // the autoplay's level ends before; a minute and a half at most

std::string Scene() {
    const char* scene = std::getenv("EVAC_BENCH_SCENE");
    return scene && *scene ? scene : "ZombieTest";
}

double speedUpCpu = 0.0, speedUpWall = 0.0;
double startMs = 0.0;

void StartToFirstFrame(benchmark::State& state) {
    bench::TimeStartToFirstFrame(state, Scene());
}

void AutoplayLevel(benchmark::State& state) {
    bench::TimeAutoplay(state, Scene(), -1, kLevelFrames);
}

BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(AutoplayLevel)->Unit(benchmark::kMillisecond);

class GoalReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (!bench::IsFigure(r)) continue;
            const std::string name = r.run_name.str();
            if (name.rfind("StartToFirstFrame", 0) == 0) startMs = r.GetAdjustedRealTime();
            if (name.rfind("AutoplayLevel", 0) == 0) {
                if (auto it = r.counters.find("x_real_time_cpu"); it != r.counters.end())
                    speedUpCpu = it->second;
                if (auto it = r.counters.find("x_real_time_wall"); it != r.counters.end())
                    speedUpWall = it->second;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\n%s, headless                                     goal\n", Scene().c_str());
    std::printf("  start to first frame       %8.2f ms           <= 20 ms\n", startMs);
    std::printf("  autoplay, by CPU time      %8.0f x real time  >= 1000 x\n", speedUpCpu);
    std::printf("  autoplay, by wall clock    %8.0f x real time\n", speedUpWall);
    std::printf("  peak memory (this program) %8.1f MB           <= 40 MB\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    benchmark::Shutdown();
    return 0;
}

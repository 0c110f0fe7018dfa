// The whole-game figures for every shipped level, headless, the built-in player playing on Normal from a
// fresh store: how fast a level runs against real time, how long its start takes (world, systems,
// persistent objects, the level loaded and its first frame run), the peak resident memory of a program
// that played that one level to its end, and the heap allocations per frame after the level's first
// 20 seconds, every malloc counted (the built-in player's own update left out: it is a
// tester's tool, not the game).
//
// The whole program as a player starts it (`evac --headless --autoplay --scene N`, data loading and
// start included) is timed too: the game time it played (its trace's summary) against its CPU time (user
// and system, of the child process) and against the wall clock.
//
// Peak memory and allocations come from one full play of each level in a child process of its own, made
// before any benchmark runs, so that every level's peak is its own. EVAC_BENCH_LEVELS picks the levels
// ("0-11" by default; "3" or "0-3").
//
// Goals: autoplay at >= 600x real time by CPU time on one core, the whole program; start to first frame <= 20
// ms; peak memory <= 40 MB; 0 allocations per frame after the first seconds.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "clocks.hpp"
#include "combat/pool_object.hpp"
#include "figure_runs.hpp"
#include "game/scene_controller.hpp"
#include "game_session.hpp"
#include "level/autoplay.hpp"
#include "platform/core/world.hpp"

namespace {

using bench::kFrame;
constexpr int kLevelFrames = 60 * 300;  // a level the player has not finished in five minutes is cut
constexpr int kWarmUpFrames = 60 * 20;  // the first seconds: the zombie pool's copies out, effect pools grown

std::vector<int> Levels() {
    const char* text = std::getenv("EVAC_BENCH_LEVELS");
    const std::string s = text && *text ? text : "0-11";
    int first = 0, last = 0;
    if (std::sscanf(s.c_str(), "%d-%d", &first, &last) != 2) last = first = std::atoi(s.c_str());
    std::vector<int> levels;
    for (int n = first; n <= last && n >= 0 && n < 100; ++n)
        levels.push_back(n);
    return levels;
}

// Stop and start the count around the built-in player's frame hook, as its neighbours in the hook order.
class PauseCounting : public platform::Component {
  public:
    void OnFrame() override { alloc_counter::counting.store(false); }
};
class ResumeCounting : public platform::Component {
  public:
    void OnFrame() override { alloc_counter::counting.store(on); }
    bool on = false;
};

// What one full play of a level in a child process found.
struct Play {
    bool ok = false;
    bool won = false;
    int frames = 0;              // played, up to the end screen
    int countedFrames = 0;       // after the warm-up
    long long allocations = 0;   // in the counted frames
    long long inPoolGrowth = 0;  // of those, in frames where an effect pool made a copy beyond its poolCount
    double peakMegabytes = 0.0;  // of the child process
};

Play PlayOnce(int level) {
    Play play;
    bench::GameSession game(std::to_string(level), level);
    if (!game.ok) return play;
    play.ok = true;
    game.world.CreateObject("PauseCounting")->AddComponent<PauseCounting>();
    auto* player = game.world.CreateObject("Autoplay")->AddComponent<Autoplay>();
    auto* resume = game.world.CreateObject("ResumeCounting")->AddComponent<ResumeCounting>();
    std::vector<PoolObject*> pools;
    game.world.FindObjectsOfType(pools, true);
    const auto copiesMade = [&pools] {
        int made = 0;
        for (const PoolObject* pool : pools)
            made += pool->madeCount();
        return made;
    };
    bool counting = false;
    for (; play.frames < kLevelFrames && !player->finished(); ++play.frames) {
        if (play.frames == kWarmUpFrames) {
            alloc_counter::Start();
            resume->on = counting = true;
        }
        const long long before = alloc_counter::count.load();
        const int madeBefore = copiesMade();
        game.world.Step(kFrame);
        const SceneController* scene = SceneController::Registered(game.world);
        if (scene && scene->winShown) play.won = true;
        if (!counting) continue;
        if (!scene || scene->winShown || scene->failureShown) {
            // The frame that ends the level (saving, the end screen's adverts) is not play.
            alloc_counter::Stop();
            play.allocations = before;
            resume->on = counting = false;
            continue;
        }
        ++play.countedFrames;
        if (copiesMade() != madeBefore) play.inPoolGrowth += alloc_counter::count.load() - before;
    }
    if (counting) play.allocations = alloc_counter::Stop();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    play.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return play;
}

// Plays the level in a child process and reads back what it found.
Play PlayInChild(int level) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const Play play = PlayOnce(level);
        [[maybe_unused]] const auto written = write(fds[1], &play, sizeof play);
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    Play play;
    if (child < 0 || read(fds[0], &play, sizeof play) != static_cast<ssize_t>(sizeof play)) play = {};
    close(fds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return play;
}

// The program itself, run as a player would start it, headless with the built-in player.
struct ProgramRun {
    bool ok = false;
    double gameSeconds = 0.0;
    double cpuSeconds = 0.0;  // user and system time of the process
    double wallSeconds = 0.0;
};

ProgramRun RunProgram(int level) {
    ProgramRun run;
    char folder[] = "/tmp/evac-bench-XXXXXX";
    if (!mkdtemp(folder)) return run;
    const std::string store = std::string(folder) + "/store.json";
    const std::string trace = std::string(folder) + "/trace.jsonl";
    const std::string scene = std::to_string(level);
    const double wall0 = bench::WallSeconds();
    const pid_t child = fork();
    if (child == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        execl(EVAC_BINARY, EVAC_BINARY, "--headless", "--autoplay", "--scene", scene.c_str(), "--seed", "1",
              "--store", store.c_str(), "--trace", trace.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child > 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status) &&
        WEXITSTATUS(status) == 0) {
        run.wallSeconds = bench::WallSeconds() - wall0;
        run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        // The game time of the summary, the trace's last line.
        std::ifstream in(trace);
        std::string line, last;
        while (std::getline(in, line))
            if (!line.empty()) last = line;
        const auto at = last.find("\"time\":");
        if (at != std::string::npos) {
            run.gameSeconds = std::atof(last.c_str() + at + 7);
            run.ok = run.gameSeconds > 0.0;
        }
    }
    std::remove(store.c_str());
    std::remove(trace.c_str());
    rmdir(folder);
    return run;
}

std::map<int, double> startMs;
std::map<int, double> speedUpCpu, speedUpWall;

// Reads the medians (or the single runs) back for the table at the end.
class GoalReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (!bench::IsFigure(r)) continue;
            const std::string name = r.run_name.str();
            int level = -1;
            if (std::sscanf(name.c_str(), "StartToFirstFrame/level:%d", &level) == 1)
                startMs[level] = r.GetAdjustedRealTime();
            if (std::sscanf(name.c_str(), "AutoplayLevel/level:%d", &level) == 1) {
                if (auto it = r.counters.find("x_real_time_cpu"); it != r.counters.end())
                    speedUpCpu[level] = it->second;
                if (auto it = r.counters.find("x_real_time_wall"); it != r.counters.end())
                    speedUpWall[level] = it->second;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<int> levels = Levels();
    std::map<int, Play> plays;
    std::map<int, ProgramRun> programs;
    for (int level : levels) {
        plays[level] = PlayInChild(level);
        programs[level] = RunProgram(level);
    }

    benchmark::Initialize(&argc, argv);
    for (int level : levels) {
        const std::string suffix = "/level:" + std::to_string(level);
        benchmark::RegisterBenchmark(("StartToFirstFrame" + suffix).c_str(), [level](benchmark::State& s) {
            bench::TimeStartToFirstFrame(s, std::to_string(level), level);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("AutoplayLevel" + suffix).c_str(), [level](benchmark::State& s) {
            bench::TimeAutoplay(s, std::to_string(level), level, kLevelFrames);
        })->Unit(benchmark::kMillisecond);
    }
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nShipped levels, headless, the built-in player on Normal\n");
    std::printf(
        "level  played      start to first  autoplay in this program   the program (evac --headless "
        "--autoplay)\n");
    std::printf("                   frame           x real time by             x real time by\n");
    std::printf("                   (<= 20 ms)      CPU      wall              CPU (>= 600)  wall\n");
    for (int level : levels) {
        const Play& p = plays[level];
        if (!p.ok) {
            std::printf("%5d  did not load\n", level);
            continue;
        }
        const ProgramRun& run = programs[level];
        std::printf("%5d  %5.1f s %-4s %8.2f ms     %6.0f x %6.0f x          ", level,
                    p.frames * static_cast<double>(kFrame), p.won ? "won" : "", startMs[level],
                    speedUpCpu[level], speedUpWall[level]);
        if (run.ok)
            std::printf("%6.0f x      %6.0f x  (%.1f game s)\n", run.gameSeconds / run.cpuSeconds,
                        run.gameSeconds / run.wallSeconds, run.gameSeconds);
        else
            std::printf("did not run\n");
    }
    std::printf("\nlevel  peak memory     allocations a frame after 20 s, every malloc (goal 0)\n");
    std::printf("       (<= 40 MB)      all (in frames where a pool grew)\n");
    for (int level : levels) {
        const Play& p = plays[level];
        if (!p.ok) continue;
        const double perFrame =
            p.countedFrames > 0 ? static_cast<double>(p.allocations) / p.countedFrames : 0.0;
        std::printf("%5d  %8.1f MB     %.3f (%lld in %d frames; %lld)\n", level, p.peakMegabytes, perFrame,
                    p.allocations, p.countedFrames, p.inPoolGrowth);
    }
    benchmark::Shutdown();
    return 0;
}

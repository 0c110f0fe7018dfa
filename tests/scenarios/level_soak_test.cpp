#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_data_dir.hpp"

// A drawn level played for ten minutes on Legend by the built-in player, in the test build (under the
// sanitizers in CI): spawning and killing go on in every 100 s, and the game's memory stays flat. The
// level is kept going by a copy of the data made for soaking, never shipped: neither bites nor blasts hurt
// the soldier and the goals are out of reach, so the run ends only at its time.
// EVAC_SOAK_SECONDS runs it longer by hand.
namespace {

namespace fs = std::filesystem;

constexpr int kWindow = 100;                // game seconds; every window has spawns and kills
constexpr const char* kLevel = "4";         // a drawn level of the kit, with climbing zombies and barrels
constexpr long kGrowthLimitKb = 32 * 1024;  // resident memory gained from the second window to the end

int SoakSeconds() {
    const char* given = std::getenv("EVAC_SOAK_SECONDS");
    const int seconds = given ? std::atoi(given) : 0;
    return seconds >= 2 * kWindow ? seconds : 600;
}

// The shipped data with no harm to the soldier from bites or blasts and goals no run reaches. (A fall into
// a pit still ends the level: that stays the built-in player's to avoid.)
void WriteSoakData(const fs::path& to) {
    fs::copy(EVAC_SOURCE_DATA_DIR, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto& entry : fs::directory_iterator(to / "missions")) {
        nlohmann::json m = nlohmann::json::parse(std::ifstream(entry.path()));
        for (const char* key : {"enemyDamageEasy", "enemyDamageMedium", "enemyDamageHard",
                                "explodeDamageEasy", "explodeDamageMedium", "explodeDamageHard"}) {
            ASSERT_TRUE(m.contains(key)) << entry.path() << " has no " << key;
            m[key] = 0;
        }
        m["killZombiesMission"] = 1000000;
        m["collectExamplesMission"] = 1000000;
        std::ofstream(entry.path()) << m.dump(1);
    }
}

// The resident memory of process `pid`, in KB (0 when it cannot be read).
long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

TEST(LevelSoak, ADrawnLevelOnLegendKeepsSpawningAndKillingWithFlatMemory) {
    TempDataDir dir;
    const fs::path data = dir.path() / "data";
    ASSERT_NO_FATAL_FAILURE(WriteSoakData(data));
    const int seconds = SoakSeconds();
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const std::string store = (dir.path() / "s.json").string();
    const std::string length = std::to_string(seconds);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(EVAC_BINARY, EVAC_BINARY, "--headless", "--autoplay", "--scene", kLevel, "--difficulty", "2",
                "--seed", "5", "--seconds", length.c_str(), "--trace", "-", "--data", data.c_str(), "--store",
                store.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    FILE* trace = ::fdopen(out[0], "r");
    ASSERT_NE(trace, nullptr);
    std::vector<int> spawned(static_cast<std::size_t>(seconds / kWindow)), killed(spawned.size());
    long memoryAfterFirstWindow = 0, memoryAtEnd = 0;
    double lastTime = 0.0;
    bool failed = false;
    std::array<char, 8192> line{};
    while (std::fgets(line.data(), line.size(), trace)) {
        if (line[0] != '{') continue;
        const auto e = nlohmann::json::parse(line.data(), nullptr, false);
        if (e.is_discarded()) continue;
        lastTime = e.value("time", lastTime);
        const auto window = static_cast<std::size_t>(lastTime / kWindow);
        if (window >= 1 && memoryAfterFirstWindow == 0) memoryAfterFirstWindow = ResidentKb(pid);
        if (lastTime >= seconds - 5.0) memoryAtEnd = std::max(memoryAtEnd, ResidentKb(pid));
        if (e["event"] == "level_failed" || e["event"] == "level_won") failed = true;
        if (window >= spawned.size()) continue;
        if (e["event"] == "zombie_spawned") ++spawned[window];
        if (e["event"] == "zombie_killed") ++killed[window];
    }
    std::fclose(trace);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_FALSE(failed) << "the level ended before its time";
    EXPECT_GE(lastTime, seconds - 1.0) << "the run went to its end";
    for (std::size_t w = 0; w < spawned.size(); ++w) {
        EXPECT_GT(spawned[w], 0) << "no zombie spawned in seconds " << w * kWindow << "-"
                                 << (w + 1) * kWindow;
        EXPECT_GT(killed[w], 0) << "no zombie killed in seconds " << w * kWindow << "-" << (w + 1) * kWindow;
    }
    ASSERT_GT(memoryAfterFirstWindow, 0);
    EXPECT_LT(memoryAtEnd - memoryAfterFirstWindow, kGrowthLimitKb)
        << "resident memory " << memoryAfterFirstWindow << " KB after 100 s, " << memoryAtEnd
        << " KB at the end";
    std::printf("soak: %d s of level %s on Legend, memory %ld KB after 100 s, %ld KB at the end\n", seconds,
                kLevel, memoryAfterFirstWindow, memoryAtEnd);
}

}  // namespace

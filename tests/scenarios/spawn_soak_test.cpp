#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include "support/temp_data_dir.hpp"

// A long level at full speed with zombies that cannot hurt and goals that never end: spawning and killing
// must go on to the end. Once, zombies that walked into the soldier stood closer than his muzzle, every
// bullet started beyond them, and with the cap reached nothing spawned again.
namespace {

namespace fs = std::filesystem;

constexpr int kSeconds = 400;  // game seconds
constexpr int kWindow = 100;   // every window of this many seconds has spawns and kills

// The shipped data with harmless zombies, endless goals and ammunition, and a crowd from the start.
void WriteSoakData(const fs::path& to) {
    fs::copy(EVAC_SOURCE_DATA_DIR, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto& entry : fs::directory_iterator(to / "missions")) {
        nlohmann::json m = nlohmann::json::parse(std::ifstream(entry.path()));
        for (const char* key : {"enemyDamageEasy", "enemyDamageMedium", "enemyDamageHard"})
            m[key] = 0;
        m["killZombiesMission"] = 1000000;
        m["collectExamplesMission"] = 1000000;
        m["initPistolBulletInReserve"] = 999999;
        m["maxEnemyInSceneInitHard"] = m["maxEnemyInSceneHard"];
        m["minEnemySpawnDelay"] = 1.0;
        m["maxEnemySpawnDelay"] = 2.0;
        std::ofstream(entry.path()) << m.dump(1);
    }
}

TEST(SpawnSoak, SpawningAndKillingGoOnForMinutesOfPlay) {
    TempDataDir dir;
    const fs::path data = dir.path() / "data";
    WriteSoakData(data);
    const std::string command =
        std::string(EVAC_BINARY) + " --headless --autoplay --difficulty 2 --seed 3 --seconds " +
        std::to_string(kSeconds) + " --scene ZombieTest --trace - --data " + data.string() + " --store " +
        (dir.path() / "s.json").string() + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<int, kSeconds / kWindow> spawned{}, killed{};
    double lastTime = 0.0;
    std::array<char, 8192> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        if (buffer[0] != '{') continue;
        const auto e = nlohmann::json::parse(buffer.data());
        lastTime = e.value("time", lastTime);
        const auto window = static_cast<std::size_t>(lastTime / kWindow);
        if (window >= spawned.size()) continue;
        if (e["event"] == "zombie_spawned") ++spawned[window];
        if (e["event"] == "zombie_killed") ++killed[window];
    }
    const int raw = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    EXPECT_GE(lastTime, kSeconds - 1.0) << "the run went to its end";
    for (std::size_t w = 0; w < spawned.size(); ++w) {
        EXPECT_GT(spawned[w], 5) << "seconds " << w * kWindow << "-" << (w + 1) * kWindow;
        EXPECT_GT(killed[w], 5) << "seconds " << w * kWindow << "-" << (w + 1) * kWindow;
    }
}

}  // namespace

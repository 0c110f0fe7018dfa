// The level checker over the shipped levels and over a table of broken ones: the small level of
// tests/data/levels/base with one file changed by each other folder there.
#include "level/level_check.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include "support/data_overlay.hpp"
#include "support/temp_data_dir.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kData = EVAC_SOURCE_DATA_DIR;
const fs::path kLevels = fs::path(EVAC_TEST_DATA_DIR) / "levels";

void Overlay(const TempDataDir& dir, std::initializer_list<fs::path> overlays) {
    OverlayShippedData(dir, overlays);
}

int LevelsInTheGame() {
    std::ifstream in(kData / "templates" / "Persistent.json");
    const nlohmann::json persistent = nlohmann::json::parse(in);
    for (const auto& child : persistent["object"]["children"])
        for (const auto& component : child.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "GameManager")
                return static_cast<int>(component["missionList"].size());
    return 0;
}

TEST(LevelCheck, PassesEveryShippedLevelAndRoutesToEachGoal) {
    const int levels = LevelsInTheGame();
    ASSERT_GT(levels, 0);
    for (int level = 0; level < levels; ++level) {
        const LevelCheck check = CheckLevel(kData, std::to_string(level));
        EXPECT_TRUE(check.passed()) << "level " << level << ": "
                                    << (check.faults.empty() ? "" : check.faults[0]);
        // Every sample, weapon and the helicopter has its route.
        EXPECT_GE(check.routes.size(), 2u) << "level " << level;
        for (const std::string& route : check.routes)
            EXPECT_NE(route.find(" m, "), std::string::npos) << route;
    }
}

// The widest pit the checker lets him jump, with the game's own soldier (his run, jump and fall from the
// shipped templates): a take-off from the last column of the floor, his middle a quarter of a metre short
// of its edge, and a landing once his leading half reaches the far floor. Six empty cells (3 m) are
// jumped; seven are not.
TEST(LevelCheck, APitOfThreeMetresIsJumpedAndOneOfThreeAndAHalfIsNot) {
    for (const auto& [pit, passes] : {std::pair{5, true}, std::pair{6, true}, std::pair{7, false}}) {
        TempDataDir dir;
        Overlay(dir, {kLevels / "base"});
        std::string floor(40, '#');
        floor.replace(12, static_cast<std::size_t>(pit), static_cast<std::size_t>(pit), ' ');
        fs::remove(dir.path() / "maps" / "0.map");
        std::ofstream(dir.path() / "maps" / "0.map") << "========================================\n"
                                                        "|                                      |\n"
                                                        "|                                      |\n"
                                                        "|                                      |\n"
                                                        "|                                      |\n"
                                                        "|                                      |\n"
                                                        "|                                      |\n"
                                                        "|                                      |\n"
                                                        "|  S       v           v      G   E    |\n"
                                                     << floor << "\n"
                                                     << "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n";
        const LevelCheck check = CheckLevel(dir.path(), "0");
        EXPECT_EQ(check.passed(), passes)
            << pit * 0.5 << " m: " << (check.faults.empty() ? "no fault" : check.faults[0]);
    }
}

TEST(LevelCheck, PassesTheSmallLevelTheBrokenOnesAreMadeFrom) {
    TempDataDir dir;
    Overlay(dir, {kLevels / "base"});
    const LevelCheck check = CheckLevel(dir.path(), "0");
    EXPECT_TRUE(check.passed()) << (check.faults.empty() ? "" : check.faults[0]);
    ASSERT_EQ(check.routes.size(), 4u);  // two samples, the shotgun, the helicopter
}

struct Broken {
    const char* fixture;
    const char* scene;
    const char* says;  // the fault's line begins so
    const char* then;  // and goes on to say this
};

class BrokenLevels : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenLevels, FailWithOneLineNamingWhere) {
    const Broken& b = GetParam();
    TempDataDir dir;
    Overlay(dir, {kLevels / "base", kLevels / b.fixture});
    const LevelCheck check = CheckLevel(dir.path(), b.scene);
    ASSERT_EQ(check.faults.size(), 1u) << b.fixture << (check.faults.empty() ? "" : ": " + check.faults[0]);
    const std::string& line = check.faults[0];
    EXPECT_EQ(line.rfind(b.says, 0), 0u) << line;
    EXPECT_NE(line.find(b.then), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenLevels,
    ::testing::Values(
        Broken{"unreachable_sample", "0", "data/maps/0.map: row 5, column 26: sample",
               "out of the soldier's reach"},
        Broken{"unreachable_weapon", "0", "data/maps/0.map: row 5, column 30: weapon 'Shotgun'",
               "out of the soldier's reach"},
        Broken{"unreachable_helicopter", "0", "data/maps/0.map: row 9, column 35: the helicopter",
               "out of the soldier's reach"},
        Broken{"no_soldier", "0", "data/maps/0.map: no soldier", "draw 'S' once"},
        Broken{"two_soldiers", "0", "data/maps/0.map: row 9, column 9: a second soldier", "one"},
        Broken{"no_helicopter", "0", "data/maps/0.map: no helicopter", "leave by"},
        Broken{"no_win_zone", "0", "data/maps/0.map: row 9, column 35: the helicopter has no win zone",
               "trigger"},
        Broken{"no_mission", "0", "data/scenes/0.json: no mission", "MissionsManager"},
        Broken{"mission_field_missing", "0", "data/missions/0.json: field 'killZombiesMission' is missing",
               "as 0"},
        Broken{"more_samples_asked", "0", "data/missions/0.json: field 'collectExamplesMission' asks for 3",
               "places 2"},
        Broken{"short_row", "0", "data/maps/0.map: row 3, column 2: the row stops short", "'.'"},
        // Far past the game's levels, so that a level added to the game does not put it in the list.
        Broken{"not_in_list", "99", "data/scenes/99.json: level 99 is not in the game manager's levels",
               "missionList"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.fixture); });

// The command: exit 0 with the routes on standard output, or 2 with the faults on standard error.
struct Ran {
    int status = -1;
    std::string out;
};

Ran Evac(const std::string& args) {
    Ran ran;
    FILE* pipe = popen((std::string(EVAC_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return ran;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
        ran.out += buffer.data();
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

TEST(LevelCheckCommand, ExitsZeroWithRoutesOrTwoWithOneLineAFault) {
    const Ran good = Evac("--check-level 3");
    EXPECT_EQ(good.status, 0) << good.out;
    EXPECT_NE(good.out.find("the helicopter: "), std::string::npos) << good.out;

    TempDataDir dir;
    Overlay(dir, {kLevels / "base", kLevels / "two_soldiers"});
    const Ran bad = Evac("--check-level 0 --data " + dir.path().string());
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "data/maps/0.map: row 9, column 9: a second soldier; a level has one\n");

    // A generated level is checked by its scene name, and printed as a scene file by its seed.
    EXPECT_EQ(Evac("--check-level generated-5").status, 0);
    const Ran made = Evac("--generate 5");
    EXPECT_EQ(made.status, 0);
    EXPECT_TRUE(nlohmann::json::parse(made.out, nullptr, false)["map"]["rows"].is_array())
        << made.out.substr(0, 200);
}

}  // namespace

// The level generator: levels from the kit's pieces that the checker passes, the same for the same seed,
// and the level of the day the same all that day.
#include "game/level_generator.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "game/level_makers.hpp"
#include "level/level_check.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/scene_makers.hpp"
#include "support/temp_data_dir.hpp"

namespace {

const std::filesystem::path kData = EVAC_SOURCE_DATA_DIR;

TEST(LevelGenerator, FiftySeedsMakeLevelsTheCheckerPasses) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        const LevelCheck check = CheckLevel(kData, GeneratedSceneName(seed));
        EXPECT_TRUE(check.passed()) << "seed " << seed << ": "
                                    << (check.faults.empty() ? "" : check.faults[0]);
        EXPECT_GE(check.routes.size(), 2u) << "seed " << seed;
    }
}

TEST(LevelGenerator, TheSameSeedMakesTheSameLevelAndOthersDiffer) {
    const GeneratedLevel a = GenerateLevel(kData, 7);
    const GeneratedLevel b = GenerateLevel(kData, 7);
    EXPECT_EQ(a.scene, b.scene);
    EXPECT_NE(GenerateLevel(kData, 8).rows, a.rows);
    // A level plays its mission of its own, and never one the level list counts as played.
    EXPECT_FALSE(a.mission.empty());
    EXPECT_NE(a.scene.dump().find("\"ownMission\":\"" + a.mission + "\""), std::string::npos);
}

TEST(LevelGenerator, DrawsWithEveryPieceOfTheKitAndEveryTheme) {
    std::set<char> drawn;
    std::set<std::string> themes;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        const GeneratedLevel level = GenerateLevel(kData, seed);
        themes.insert(level.theme);
        for (const std::string& row : level.rows)
            drawn.insert(row.begin(), row.end());
    }
    // Storeys of one-way steps, climbable walls and windows, pits, traps, barricades, barrels, mines,
    // fires, crates, rocks, grenades, samples, weapons, the soldier and the helicopter.
    for (const char c : std::string("-HW][UTBbmfcrgvGRSE|x#="))
        EXPECT_TRUE(drawn.count(c)) << "never drew '" << c << "'";
    EXPECT_EQ(themes.size(), 3u);
}

TEST(LevelGenerator, TheDailyLevelIsTheSameAllDayAndChangesWithTheDay) {
    platform::World first(kData), second(kData);
    InstallLevelMakers(first);
    InstallLevelMakers(second);
    nlohmann::json a, b, other;
    ASSERT_TRUE(platform::SceneMakers::Of(first).Make(DailySceneName(20270103), a));
    ASSERT_TRUE(platform::SceneMakers::Of(second).Make(DailySceneName(20270103), b));
    ASSERT_TRUE(platform::SceneMakers::Of(second).Make(DailySceneName(20270104), other));
    EXPECT_EQ(a, b);
    EXPECT_NE(a["map"]["rows"], other["map"]["rows"]);
    EXPECT_NE(DailySeed(20270103), DailySeed(20270104));
    // Today's, by name, is the one of today's date.
    nlohmann::json today, dated;
    ASSERT_TRUE(platform::SceneMakers::Of(first).Make("daily", today));
    ASSERT_TRUE(platform::SceneMakers::Of(first).Make(DailySceneName(TodaysDate()), dated));
    EXPECT_EQ(today["map"]["rows"], dated["map"]["rows"]);
    EXPECT_TRUE(CheckLevel(kData, DailySceneName(20270103)).passed());
}

TEST(LevelGenerator, ABrokenSettingsFileNamesItsField) {
    TempDataDir dir;
    for (const char* folder : {"missions", "scenes"})
        std::filesystem::create_directories(dir.path() / folder);
    std::ifstream in(kData / "generator.json");
    nlohmann::json settings = nlohmann::json::parse(in);
    settings["frame"]["columns"] = 5;
    dir.Write("generator.json", settings.dump());
    try {
        GenerateLevel(dir.path(), 1);
        FAIL() << "accepted";
    } catch (const platform::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("data/generator.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("frame.columns"), std::string::npos) << e.what();
    }
}

}  // namespace

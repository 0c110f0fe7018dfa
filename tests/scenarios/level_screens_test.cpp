#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// The templates a shipped scene makes at its top level.
std::vector<std::string> TopTemplates(const std::filesystem::path& file) {
    std::ifstream in(file);
    const auto scene = nlohmann::json::parse(in);
    std::vector<std::string> out;
    for (const auto& o : scene.at("objects"))
        if (o.contains("template")) out.push_back(o["template"]);
    return out;
}

// A failure screen's Difficulty button opens the level's difficulty choice: every shipped scene with the
// one has the other, or the button does nothing.
TEST(LevelScreens, EveryFailureScreenHasItsDifficultyChoice) {
    int levels = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(EVAC_SOURCE_DATA_DIR) / "scenes")) {
        const auto names = TopTemplates(entry.path());
        const bool failure = std::find(names.begin(), names.end(), "LooseCanvas") != names.end();
        if (!failure) continue;
        ++levels;
        EXPECT_NE(std::find(names.begin(), names.end(), "LevelDifficulty"), names.end())
            << entry.path().filename() << " has a failure screen without the difficulty choice";
    }
    EXPECT_GT(levels, 0);
}

}  // namespace

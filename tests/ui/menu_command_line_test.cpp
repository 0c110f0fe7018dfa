#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include "support/temp_data_dir.hpp"

namespace {

// The game binary, headless, from the main menu, driven by an input script of clicks by object name:
// it walks through every menu screen and asks for the first level's scene.
TEST(MenuCommandLine, AClickScriptReachesTheFirstLevel) {
    TempDataDir dir;
    dir.Write("run.txt",
              "# new game, Legend, the story, the list, level 1, start\n"
              "0.3 click NewGameButton\n0.6 click LegendButton\n0.9 click StoryYesButton\n"
              "1.2 click Level1Button\n1.5 click StartMissionButton\n");
    const std::string command = std::string(EVAC_BINARY) + " --headless --seconds 4.5 --trace - --input '" +
                                (dir.path() / "run.txt").string() + "' --store '" +
                                (dir.path() / "s.json").string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        out += buffer.data();
    ::pclose(pipe);

    std::vector<std::string> scenes;
    std::vector<std::string> screens;
    for (std::size_t start = 0; start < out.size();) {
        const auto end = out.find('\n', start);
        const std::string line = out.substr(start, end - start);
        if (!line.empty() && line[0] == '{') {
            const auto event = nlohmann::json::parse(line);
            if (event["event"] == "scene_loaded") scenes.push_back(event["scene"]);
            if (event["event"] == "screen") screens.push_back(event["name"]);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    ASSERT_GE(scenes.size(), 4u) << out;
    EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 4),
              (std::vector<std::string>{"MainMenu", "Story", "Levels", "Loading"}));
    EXPECT_EQ(screens, (std::vector<std::string>{"MainMenu", "Difficulty", "Story", "LevelList", "Briefing",
                                                 "Loading"}));
    // The level's scene "0" loads where the data has one; otherwise its refused load names the file.
    EXPECT_TRUE(scenes.back() == "0" || out.find("data/scenes/0.json") != std::string::npos) << out;
}

}  // namespace

/*
 * Runs the game headless for a few frames and checks which level it starts: a numbered scene
 * brings its own level unless --level names another. The answer is read from the trace that the
 * run prints.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/run_game.hpp"
#include "support/temp_data_dir.hpp"

namespace {

// The level a headless run of `args` starts, from its trace's level_started event; -1 without one.
int StartedLevel(const std::string& args) {
    // The store lies in a temporary directory, so each run starts without saved progress.
    TempDataDir dir;
    const GameRun run =
        RunGame("--headless --frames 3 --trace - --store " + (dir.path() / "s.json").string() + " " + args);
    EXPECT_EQ(run.status, 0) << args << ": " << run.err;
    std::size_t at = 0;
    while (at < run.out.size()) {
        const std::size_t end = run.out.find('\n', at);
        // With exceptions off, a line that is not JSON gives a discarded value, which is_object()
        // turns away.
        const auto line = nlohmann::json::parse(run.out.substr(at, end - at), nullptr, false);
        if (line.is_object() && line.value("event", "") == "level_started") return line.value("level", -1);
        // A last line without a newline is still parsed before the loop ends here.
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return -1;
}

TEST(LaunchOptions, ALevelSceneOnTheCommandLinePlaysThatLevelsMissionUnlessALevelIsGiven) {
    struct Case {
        const char* args;
        int level;
    };
    const Case cases[] = {
        {"--scene 2", 2}, {"--scene 0", 0}, {"--scene 2 --level 1", 1}, {"--scene 3 --level 0", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(StartedLevel(c.args), c.level) << c.args;
}

}  // namespace

/*
 * Runs the built game as a child process and judges it from outside, by its exit status and the
 * text it prints. A test hands a command line to Evac, which returns the status and the merged
 * output, and Lines picks the JSON events out of that text. Runs that name a store file keep it in
 * a temporary folder of their own, so that no test sees the progress of another.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include "support/temp_data_dir.hpp"

namespace {

struct Run {
    // A process exits with 0 to 255, so -1 matches no expected status: it stands for a pipe that
    // did not open or a child that did not exit normally.
    int status = -1;
    std::string out;
};

// Runs the game binary with `args` (standard error folded into the output).
Run Evac(const std::string& args) {
    // A shell splits this string, so a path with a space in `args` would arrive as two arguments.
    const std::string command = std::string(EVAC_BINARY) + " " + args + " 2>&1";
    Run r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    // fgets stops at a newline or after 4095 characters; appending the pieces joins longer lines
    // again.
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        r.out += buffer.data();
    const int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// Parses the lines that begin with '{' and skips the rest, since standard error is mixed into the
// same text.
std::vector<nlohmann::json> Lines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        const auto end = out.find('\n', start);
        // Without a final newline `end` is npos; the count is then larger than what is left, and
        // substr stops at the end of the text.
        const std::string line = out.substr(start, end - start);
        if (!line.empty() && line[0] == '{') lines.push_back(nlohmann::json::parse(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

TEST(CommandLine, HeadlessRunTracesTheSceneAndASummary) {
    TempDataDir dir;
    const auto r = Evac("--headless --frames 10 --trace - --store " + (dir.path() / "s.json").string());
    ASSERT_EQ(r.status, 0) << r.out;
    const auto lines = Lines(r.out);
    // Two lines at least, so that front() and back() below are different events.
    ASSERT_GE(lines.size(), 2u) << r.out;
    EXPECT_EQ(lines.front()["event"], "scene_loaded");
    EXPECT_EQ(lines.front()["scene"], "MainMenu");
    EXPECT_EQ(lines.back()["event"], "summary");
    EXPECT_EQ(lines.back()["frames"], 10);
    EXPECT_EQ(lines.back()["frame"], 10);
    EXPECT_TRUE(lines.back().contains("level"));
    EXPECT_TRUE(lines.back().contains("max_level"));
}

TEST(CommandLine, ABrokenSceneIsRefusedWithOneLineAndStatusTwo) {
    TempDataDir dir;
    const auto r = Evac(std::string("--headless --frames 5 --data ") + EVAC_TEST_DATA_DIR +
                        " --scene broken --store " + (dir.path() / "s.json").string());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out,
              "evac: data/scenes/broken.json: object 'Level/GameManagerCopy': field 'GameManager.LevlCount': "
              "unknown field\n");
}

TEST(CommandLine, BadArgumentsExitWithStatusTwo) {
    for (const char* args : {"--frames -3", "--frames 5 --seconds 2", "--difficulty 7", "--no-such-flag",
                             "--headless --scene ../etc --frames 1"}) {
        const auto r = Evac(std::string("--headless ") + args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
    }
}

TEST(CommandLine, HelpExitsWithStatusZero) {
    const auto r = Evac("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--headless"), std::string::npos);
}

TEST(CommandLine, ProgressIsSavedInTheStoreFileGiven) {
    TempDataDir dir;
    const std::string store = (dir.path() / "s.json").string();
    // Planted before the run: the 2 expected in the summary is the value of this file.
    dir.Write("s.json", R"({"max_level": 2, "difficultLevel": 1})");
    const auto r = Evac("--headless --frames 3 --trace - --store " + store);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(Lines(r.out).back()["max_level"], 2);
}

}  // namespace

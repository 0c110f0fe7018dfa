#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The command line of evac (see README). Parsed with CLI11.
struct CommandLine {
    bool headless = false;
    std::string scene;  // empty: the boot scene
    std::optional<int> level;
    std::optional<int> difficulty;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::uint64_t seed = 1;
    std::string store;  // empty: the default file in the user's data folder
    std::string input;
    bool autoplay = false;
    std::string trace;
    std::string screenshot;
    double screenshotAt = 0.0;
    std::string dataDir;
};

struct ParseResult {
    std::optional<CommandLine> options;  // empty when the program should exit
    int exitCode = 0;                    // 0 after --help, 2 after bad arguments
};

ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace platform

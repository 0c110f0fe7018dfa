#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "platform/core/printable.hpp"

namespace platform {

// The command line of evac (see README). Parsed with CLI11; every number is checked here, so that a
// value that passes is one the game can run with.
struct CommandLine {
    bool headless = false;
    std::string scene;  // empty: the boot scene
    std::optional<int> level;
    std::optional<int> difficulty;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::uint64_t seed = 1;
    bool seedGiven = false;  // --seed was on the command line (it wins over an input script's)
    std::string store;       // empty: the default file in the user's data folder
    std::string input;
    std::string record;  // empty: no recording of the run's input
    bool autoplay = false;
    bool verbose = false;  // also the informational lines a player cannot act on
    std::string trace;
    std::string screenshot;
    double screenshotAt = 0.0;
    std::string dataDir;
    // --window WIDTHxHEIGHT: the window's size at the start (and the picture --screenshot writes); 0: the
    // default, or the place the player left the window in.
    int windowWidth = 0, windowHeight = 0;
    // Commands that print and exit instead of playing: the level scene to check, the seed of the level to
    // make.
    std::string checkLevel;
    std::string dumpScene;  // --dump-scene NAME: print the built scene's objects and exit
    bool watch = false;     // --watch: reload the level when its files change on disk
    std::optional<std::uint64_t> generate;
};

// The sizes --window takes, in pixels.
inline constexpr int kSmallestWindow = 160, kLargestWindow = 16384;

// The longest run the command line allows: a day of game time, in seconds (and 60 frames each).
inline constexpr double kLongestRunSeconds = 24.0 * 60.0 * 60.0;
inline constexpr long kLongestRunFrames = 24L * 60L * 60L * 60L;

struct ParseResult {
    std::optional<CommandLine> options;  // empty when the program should exit
    int exitCode = 0;                    // 0 after --help or --version, 2 after bad arguments
};

// Bad arguments are reported on standard error as one line of the form given by OptionError.
ParseResult ParseCommandLine(int argc, const char* const* argv);

// The one-line form of a refused option value: "--OPTION must be ALLOWED (got 'VALUE')", with the
// value cut short and its control bytes replaced, so that the line stays short and printable.
std::string OptionError(std::string_view option, std::string_view allowed, std::string_view value);

}  // namespace platform

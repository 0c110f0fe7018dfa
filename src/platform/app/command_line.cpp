#include "platform/app/command_line.hpp"

#include <CLI/CLI.hpp>

namespace platform {

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    CommandLine o;
    CLI::App app{"Evac: a side-scrolling shooter. Run without arguments to play in a window."};
    app.add_flag("--headless", o.headless, "run without window or sound (fixed 1/60 s frames)");
    app.add_option("--scene", o.scene, "start from this scene (data/scenes/NAME.json)");
    app.add_option("--level", o.level, "level index to select before the scene starts")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--difficulty", o.difficulty, "0 Normal, 1 Hard, 2 Legend")->check(CLI::Range(0, 2));
    auto* frames = app.add_option("--frames", o.frames, "stop after N frames")->check(CLI::PositiveNumber);
    auto* seconds = app.add_option("--seconds", o.seconds, "stop after S seconds of game time")
                        ->check(CLI::PositiveNumber);
    frames->excludes(seconds);
    app.add_option("--seed", o.seed, "seed of the random numbers");
    app.add_option("--store", o.store, "settings file to use instead of the one in the user's data folder");
    app.add_option("--input", o.input, "scripted input: lines of 'SECONDS ACTION ARG'")
        ->check(CLI::ExistingFile);
    app.add_flag("--autoplay", o.autoplay, "let the built-in player play the level");
    app.add_option("--trace", o.trace,
                   "write the event trace (JSON Lines) to FILE, or - for standard output");
    auto* shot =
        app.add_option("--screenshot", o.screenshot, "render the frame at --at seconds to a PNG, then exit");
    app.add_option("--at", o.screenshotAt, "game time of the screenshot, in seconds")
        ->needs(shot)
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data", o.dataDir, "data folder (default: the one next to the program)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        app.exit(e);
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        // One line on standard error, exit status 2.
        std::fprintf(stderr, "evac: %s (see --help)\n", e.what());
        return {std::nullopt, 2};
    }
    return {o, 0};
}

}  // namespace platform

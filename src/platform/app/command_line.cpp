/*
 * Turns argv into a CommandLine, or into an exit status when the process should end at once. CLI11
 * splits the line and writes flags and names straight into the options, while the numeric options
 * land in RawNumbers as plain text. Check then parses each number that was given, tests its range
 * and stores it. A field whose option is absent keeps its default, which is how App::Start can
 * tell that an input script's header may supply the scene, level or difficulty.
 */
#include "platform/app/command_line.hpp"
#include "platform/core/number_chars.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include <CLI/CLI.hpp>

namespace platform {

// Only the value passes through Printable, so the option and the allowed text should be fixed
// words of the program. For example, "--difficulty", "0, 1 or 2" and "7" give: --difficulty must
// be 0, 1 or 2 (got '7').
std::string OptionError(std::string_view option, std::string_view allowed, std::string_view value) {
    return std::string(option) + " must be " + std::string(allowed) + " (got '" + Printable(value, 24) + "')";
}

namespace {

// A whole number in [lo, hi], the whole text and nothing else (no sign for unsigned types).
template <class T>
std::optional<T> Whole(const std::string& text, T lo, T hi) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the test of ptr against end is
    // what refuses "12x" or "1.5". A number too large for T comes back as an error code, not as a
    // wrapped value.
    if (text.empty() || ec != std::errc() || ptr != end || value < lo || value > hi) return std::nullopt;
    return value;
}

// A finite number in [lo, hi] (or (lo, hi] when `aboveLo`), the whole text and nothing else.
std::optional<double> Real(const std::string& text, double lo, double hi, bool aboveLo) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = ReadNumber(text.data(), end, value);
    // A NaN makes every comparison below false and would pass both range tests, so it has to be
    // refused here.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    if (aboveLo ? value <= lo : value < lo) return std::nullopt;
    if (value > hi) return std::nullopt;
    return value;
}

// Thrown from the checks below and reported like CLI11's own errors.
struct Refused {
    std::string line;
};

// The raw text of the numeric options, checked after CLI11 has split the line.
struct RawNumbers {
    // An empty text does not show whether the option was given; Check asks CLI11 for that.
    std::string level, difficulty, frames, seconds, seed, at, window, generate;
};

// Must run after app.parse, because it relies on the option counts. It throws at the first fault,
// when o may be half filled; ParseCommandLine then returns no options at all.
void Check(const CLI::App& app, const RawNumbers& raw, CommandLine& o) {
    const std::string longest = std::to_string(static_cast<long>(kLongestRunSeconds));
    // Counts occurrences instead of looking for text, so an option given with an empty value is
    // still checked and refused. The names must match those registered in ParseCommandLine.
    const auto given = [&app](const char* name) { return app.get_option(name)->count() > 0; };
    if (given("--level")) {
        // The top of the range is the game's to say, once its data is loaded.
        const auto v = Whole<int>(raw.level, 0, std::numeric_limits<int>::max());
        if (!v) throw Refused{OptionError("--level", "a whole number 0 or more", raw.level)};
        o.level = *v;
    }
    if (given("--difficulty")) {
        const auto v = Whole<int>(raw.difficulty, 0, 2);
        if (!v) throw Refused{OptionError("--difficulty", "0, 1 or 2", raw.difficulty)};
        o.difficulty = *v;
    }
    if (given("--frames")) {
        const auto v = Whole<long>(raw.frames, 1, kLongestRunFrames);
        if (!v)
            throw Refused{OptionError(
                "--frames", "a whole number from 1 to " + std::to_string(kLongestRunFrames), raw.frames)};
        o.frames = *v;
    }
    if (given("--seconds")) {
        // Zero is excluded because it would allow no frames: FrameLimit in app.cpp takes
        // ceil(seconds * 60 - 1e-9), so 0.5 gives 30 frames.
        const auto v = Real(raw.seconds, 0.0, kLongestRunSeconds, true);
        if (!v) throw Refused{OptionError("--seconds", "a number above 0 and up to " + longest, raw.seconds)};
        o.seconds = *v;
    }
    if (given("--at")) {
        const auto v = Real(raw.at, 0.0, kLongestRunSeconds, false);
        if (!v) throw Refused{OptionError("--at", "a number from 0 to " + longest, raw.at)};
        o.screenshotAt = *v;
    }
    if (given("--seed")) {
        const auto v = Whole<std::uint64_t>(raw.seed, 0, std::numeric_limits<std::uint64_t>::max());
        if (!v) throw Refused{OptionError("--seed", "a whole number from 0 to 2^64-1", raw.seed)};
        o.seed = *v;
        // Marks a seed typed by the user, even one equal to the default, so that App::Start does
        // not replace it with the input script's seed.
        o.seedGiven = true;
    }
    if (given("--window")) {
        const std::string& text = raw.window;
        // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves
        // "720x2" for the height, which Whole refuses. Without an 'x' both sides stay empty and
        // the same error follows.
        const std::size_t x = text.find('x');
        const auto w = x == std::string::npos
                           ? std::nullopt
                           : Whole<int>(text.substr(0, x), kSmallestWindow, kLargestWindow);
        const auto h = x == std::string::npos
                           ? std::nullopt
                           : Whole<int>(text.substr(x + 1), kSmallestWindow, kLargestWindow);
        if (!w || !h)
            throw Refused{OptionError("--window",
                                      "WIDTHxHEIGHT, each from " + std::to_string(kSmallestWindow) + " to " +
                                          std::to_string(kLargestWindow),
                                      text)};
        // Width and height are stored together or not at all; app.cpp tests only windowWidth > 0
        // to learn whether a size was given.
        o.windowWidth = *w;
        o.windowHeight = *h;
    }
    if (given("--generate")) {
        const auto v = Whole<std::uint64_t>(raw.generate, 0, std::numeric_limits<std::uint64_t>::max());
        if (!v) throw Refused{OptionError("--generate", "a whole number from 0 to 2^64-1", raw.generate)};
        o.generate = *v;
    }
    // Options that name something must name it: an empty name would quietly mean the default.
    for (const auto& [name, value] : {std::pair<const char*, const std::string*>{"--scene", &o.scene},
                                      {"--input", &o.input},
                                      {"--record", &o.record},
                                      {"--trace", &o.trace},
                                      {"--screenshot", &o.screenshot},
                                      {"--store", &o.store},
                                      {"--data", &o.dataDir},
                                      {"--check-level", &o.checkLevel},
                                      {"--dump-scene", &o.dumpScene}}) {
        if (given(name) && value->empty()) throw Refused{std::string(name) + " needs a name, not ''"};
    }
    // Both names are empty when neither option is used, so the first test keeps such a run from
    // counting as a clash.
    if (!o.record.empty() && o.record == o.input)
        throw Refused{"--record must not overwrite the --input script it plays"};
}

}  // namespace

// A result without options tells the caller to exit with the status beside it: 0 after the help or
// version text, 2 after a refusal.
ParseResult ParseCommandLine(int argc, const char* const* argv) {
    CommandLine o;
    RawNumbers raw;
    CLI::App app{"Evac: a side-scrolling shooter. Run without arguments to play in a window."};
    app.set_version_flag("--version", std::string("evac ") + EVAC_VERSION, "print the version and exit");
    app.add_flag("--headless", o.headless, "run without window or sound (fixed 1/60 s frames)");
    app.add_option("--scene", o.scene, "start from this scene (data/scenes/NAME.json)")->type_name("NAME");
    // Bound to text, not to a number, so that Check can word the refusal with the allowed range.
    app.add_option("--level", raw.level, "level index to select before the scene starts")->type_name("N");
    app.add_option("--difficulty", raw.difficulty, "0 Normal, 1 Hard, 2 Legend")->type_name("0|1|2");
    auto* frames = app.add_option("--frames", raw.frames, "stop after N frames")->type_name("N");
    auto* seconds =
        app.add_option("--seconds", raw.seconds, "stop after S seconds of game time")->type_name("S");
    // Both set the same frame limit, and FrameLimit would silently prefer --frames if the two were
    // given.
    frames->excludes(seconds);
    app.add_option("--seed", raw.seed, "seed of the random numbers")->type_name("N");
    app.add_option("--store", o.store, "settings file to use instead of the one in the user's data folder")
        ->type_name("PATH");
    app.add_option("--input", o.input, "scripted input: lines of 'SECONDS ACTION ARG'")->type_name("FILE");
    app.add_option("--record", o.record, "write the run's input to FILE as a script --input plays back")
        ->type_name("FILE");
    app.add_flag("--autoplay", o.autoplay, "let the built-in player play the level");
    app.add_flag("--verbose", o.verbose, "also print informational lines");
    app.add_option("--trace", o.trace, "write the event trace (JSON Lines) to FILE, or - for standard output")
        ->type_name("FILE");
    auto* shot =
        app.add_option("--screenshot", o.screenshot, "render the frame at --at seconds to a PNG, then exit")
            ->type_name("FILE.png");
    // The time is only used for a screenshot, so --at alone is refused instead of being ignored.
    app.add_option("--at", raw.at, "game time of the screenshot, in seconds")->needs(shot)->type_name("S");
    app.add_option("--window", raw.window, "size of the window at the start, or of the --screenshot picture")
        ->type_name("WxH");
    app.add_option("--data", o.dataDir,
                   "data folder (default: $EVAC_DATA_DIR, else the one installed with the program)")
        ->type_name("DIR");
    // This option, --generate and --dump-scene exclude one another. CLI11 applies an exclusion in
    // both directions, so each pair is named once.
    auto* check =
        app.add_option("--check-level", o.checkLevel,
                       "check that level scene NAME can be won, print the routes, exit 2 on a fault")
            ->type_name("NAME");
    auto* generate =
        app.add_option("--generate", raw.generate, "print the scene of the level made from SEED, then exit")
            ->type_name("SEED")
            ->excludes(check);
    app.add_option("--dump-scene", o.dumpScene,
                   "print the objects scene NAME builds (its map's object descriptions, then one line an "
                   "object), exit 2 on a fault")
        ->type_name("NAME")
        ->excludes(check)
        ->excludes(generate);
    app.add_flag("--watch", o.watch,
                 "reload the level when its scene, map, tilesets or mission change on disk (in a window)");
    try {
        app.parse(argc, argv);
        Check(app, raw, o);
    } catch (const CLI::Success& e) {
        // CLI11 throws Success for --help and --version. It derives from ParseError, so this
        // handler must come first, or asking for help would end with status 2. The exit call
        // prints the requested text.
        app.exit(e);
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        // One short line on standard error, exit status 2.
        std::fprintf(stderr, "evac: %s (see --help)\n", Printable(e.what(), 80).c_str());
        return {std::nullopt, 2};
    } catch (const Refused& r) {
        // The line is printed as it stands, since OptionError has already passed the user's text
        // through Printable.
        std::fprintf(stderr, "evac: %s\n", r.line.c_str());
        return {std::nullopt, 2};
    }
    return {o, 0};
}

}  // namespace platform

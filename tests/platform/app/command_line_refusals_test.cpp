/*
 * Runs the game with chosen arguments and checks its exit status and what it prints. Two tables
 * carry most of the cases: one feeds option values that must be refused, the other removes or
 * breaks one of the data files that a run reads first. Where a run needs a store or altered data,
 * a TempDataDir is made first and its path goes into the arguments; the GameRun that comes back is
 * then checked, for a bad command line through ExpectRefusal. The other tests cover runs that must
 * succeed, a window run with no display, and the difference between a quiet and a verbose run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_game.hpp"
#include "support/shipped_levels.hpp"
#include "support/temp_data_dir.hpp"

namespace {

// A refusal is one short line on standard error that names what was refused, and status 2.
void ExpectRefusal(const GameRun& r, const std::string& names, const std::string& args) {
    // The arguments are added to the failure text because one body serves many cases, and the
    // status alone would not tell which one failed.
    EXPECT_EQ(r.status, 2) << args << "\n" << r.err;
    const auto lines = r.errLines();
    // This has to be an ASSERT, since lines[0] is read below and an empty list has no such
    // element. It leaves only this helper; the calling test goes on.
    ASSERT_EQ(lines.size(), 1u) << args << "\n" << r.err;
    EXPECT_LT(lines[0].size(), 100u) << lines[0];
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the line begins with the prefix.
    EXPECT_EQ(lines[0].rfind("evac: ", 0), 0u) << lines[0];
    // A plain substring search, so a case may give just the option or a longer piece of the
    // message when the wording matters too.
    EXPECT_NE(lines[0].find(names), std::string::npos) << args << "\n" << lines[0];
}

// The arguments are put into the command text as they stand, so a case brings its own quotes: ''
// hands over an empty value.
struct BadArguments {
    const char* args;
    const char* option;  // named in the line
};

class CommandLineRefuses : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineRefuses, WithOneShortLineNamingTheOption) {
    TempDataDir dir;
    // Every run gets its own store, so that none touches the user's progress.
    const std::string args =
        std::string("--headless ") + GetParam().args + " --store '" + (dir.path() / "s.json").string() + "'";
    ExpectRefusal(RunGame(args), GetParam().option, args);
}

// A level past the game's last (the count read from the data, so that a level added to the game moves it).
TEST(CommandLineRefusesLevel, PastTheLastOfTheGamesLevels) {
    const int levels = test_support::ShippedLevelCount();
    // With a count of 0 the expected text below would end in "-1", and the checks would say
    // nothing about a real range.
    ASSERT_GT(levels, 0);
    // With 12 levels, for example, the message must say "from 0 to 11", and the second run below
    // asks for 12, the first number out of range.
    const std::string names = "--level must be from 0 to " + std::to_string(levels - 1);
    // The first run also names a scene, so a bad level must be refused even when a scene is given.
    // The second sits exactly one past the end, where an off-by-one in the range check would show.
    for (const std::string& given :
         {std::string("99 --scene ZombieTest --frames 2"), std::to_string(levels) + " --frames 2"}) {
        TempDataDir dir;
        const std::string args =
            "--headless --level " + given + " --store '" + (dir.path() / "s.json").string() + "'";
        ExpectRefusal(RunGame(args), names, args);
    }
}

// Several values sit on an edge. 18446744073709551616 is 2 to the power 64, one more than an
// unsigned 64-bit number holds. 1e20 and 1e308 are finite doubles, so they parse and must be
// refused by range; nan makes every ordered comparison false, so a test for "too small" or "too
// large" alone would let it through. "2x" and "2.5" start with a valid number, so the whole text
// has to be read. In the cases with two options, such as --frames 5 --seconds 2, it is the
// combination that is refused.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineRefuses,
    ::testing::Values(
        BadArguments{"--level -3", "--level"}, BadArguments{"--level two", "--level"},
        BadArguments{"--difficulty 3", "--difficulty must be 0, 1 or 2"},
        BadArguments{"--difficulty -1", "--difficulty"}, BadArguments{"--frames 0", "--frames"},
        BadArguments{"--frames -3", "--frames"}, BadArguments{"--frames 2.5", "--frames"},
        BadArguments{"--frames 99999999999999999999", "--frames"}, BadArguments{"--seconds 0", "--seconds"},
        BadArguments{"--seconds -1", "--seconds"}, BadArguments{"--seconds 1e308", "--seconds"},
        BadArguments{"--seconds 1e20", "--seconds"}, BadArguments{"--seconds nan", "--seconds"},
        BadArguments{"--seconds inf", "--seconds"}, BadArguments{"--seconds 2x", "--seconds"},
        BadArguments{"--screenshot x.png --at -1", "--at"},
        BadArguments{"--screenshot x.png --at 1e300", "--at"}, BadArguments{"--seed -1", "--seed"},
        BadArguments{"--seed 18446744073709551616", "--seed"}, BadArguments{"--scene ''", "--scene"},
        BadArguments{"--input ''", "--input"}, BadArguments{"--record ''", "--record"},
        BadArguments{"--trace ''", "--trace"}, BadArguments{"--data ''", "--data"},
        BadArguments{"--input /dev/full", "--input /dev/full"},
        BadArguments{"--input /dev/null", "not a regular file"},
        BadArguments{"--input /", "--input /: not a regular file"},
        BadArguments{"--input /no/such/script", "--input /no/such/script"},
        BadArguments{"--frames 5 --seconds 2", "--frames"},
        BadArguments{"--input run.txt --record run.txt", "--record"},
        BadArguments{"--no-such-flag", "--no-such-flag"},
        BadArguments{"--data /no/such/folder", "/no/such/folder"},
        BadArguments{"--window 1280", "--window must be WIDTHxHEIGHT"},
        BadArguments{"--window 1280x", "--window"}, BadArguments{"--window x720", "--window"},
        BadArguments{"--window 100x720", "--window"}, BadArguments{"--window 1280x99999", "--window"},
        BadArguments{"--window -1280x720", "--window"}, BadArguments{"--window 1280x720x3", "--window"}));

TEST(CommandLine, VersionPrintsTheBuildsVersion) {
    const GameRun r = RunGame("--version");
    EXPECT_EQ(r.status, 0);
    // The whole output is compared, so an extra line or a lost newline fails too.
    EXPECT_EQ(r.out, std::string("evac ") + EVAC_VERSION + "\n");
    EXPECT_EQ(r.err, "");
}

TEST(CommandLine, WithoutADisplayAWindowRunSaysThatHeadlessRunsWithoutOne) {
    // The second argument goes in front of the program. Clearing all three variables matters: with
    // SDL_VIDEODRIVER=dummy left over from the environment, SDL would open its window without any
    // display and the run would not be refused.
    const GameRun r = RunGame("--frames 3", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    // Here "--headless" is the way out that the message has to offer, not an option that was
    // refused. The last argument is only a label for the failure text.
    ExpectRefusal(r, "--headless", "--frames 3 without a display");
    EXPECT_NE(r.err.find("no window"), std::string::npos) << r.err;
}

TEST(CommandLine, ANormalRunKeepsStandardErrorQuiet) {
    TempDataDir dir;
    const GameRun r = RunGame("--headless --scene ZombieTest --seconds 1 --store '" +
                              (dir.path() / "s.json").string() + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

TEST(CommandLine, AnInputScriptLargerThanOneMebibyteIsRefused) {
    TempDataDir dir;
    const auto script = dir.path() / "long.txt";
    {
        // The inner block closes the stream before the game starts; otherwise the tail of the file
        // could still be in the buffer and the size on disk too small.
        std::ofstream out(script);
        // 1023 characters and a newline make 1024 bytes a line, so 1025 lines are 1049600 bytes:
        // one line more than the 1048576 of a mebibyte.
        const std::string comment(1023, '#');
        for (int i = 0; i < 1025; ++i)
            out << comment << '\n';
    }
    const GameRun r = RunGame("--headless --frames 2 --input '" + script.string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "evac: --input " + script.string() + ": larger than 1 MiB\n");
}

// The files every run reads before its first scene: a broken or missing one stops the run with one line
// naming it as data/NAME, whatever folder the data is in.
struct BrokenSharedFile {
    const char* file;
    const char* text;  // null: the file is missing
    // Without the "evac: " in front and the newline at the end; the test adds both.
    const char* line;  // the whole line on standard error
};

class SharedDataFiles : public ::testing::TestWithParam<BrokenSharedFile> {};

TEST_P(SharedDataFiles, ABrokenOrMissingOneStopsTheRunWithItsDataPath) {
    TempDataDir dir;
    // Starts from good copies of all three, so that the one file changed below is the only fault
    // the run can meet among them.
    for (const char* name : {"physics.json", "render.json", "ads.json"}) {
        std::filesystem::copy_file(std::filesystem::path(EVAC_TEST_DATA_DIR) / name, dir.path() / name);
    }
    // The good copy goes first in every case. A null text then leaves the file missing, while any
    // other text is written in its place.
    std::filesystem::remove(dir.path() / GetParam().file);
    if (GetParam().text) dir.Write(GetParam().file, GetParam().text);
    const GameRun r = RunGame("--headless --frames 2 --data '" + dir.path().string() + "' --store '" +
                              (dir.path() / "s.json").string() + "'");
    EXPECT_EQ(r.status, 2);
    // Compared whole, so the temporary folder's real path cannot appear in the line: the file is
    // named as data/NAME.
    EXPECT_EQ(r.err, std::string("evac: ") + GetParam().line + "\n");
}

// Each text is valid JSON with one fault in its content. Misspelt keys such as "ignores" and
// "sortingLayer" must be refused, not passed over. In the control character cases the file itself
// holds only an escape: "\\n" here is \n in the JSON and becomes a real newline when parsed, so
// the check has to look at the decoded name. List positions count from 0, so layers[1] is the
// second name.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, SharedDataFiles,
    ::testing::Values(
        BrokenSharedFile{"physics.json", nullptr, "data/physics.json: missing (every run needs it)"},
        BrokenSharedFile{"render.json", nullptr, "data/render.json: missing (every run needs it)"},
        BrokenSharedFile{"ads.json", nullptr, "data/ads.json: missing (every run needs it)"},
        BrokenSharedFile{"physics.json", R"({"layers": 3})",
                         "data/physics.json: field 'layers': expected a list of at most 32 names"},
        BrokenSharedFile{"physics.json", R"({"layers": ["Default"], "ignore": [["Default", "Nowhere"]]})",
                         "data/physics.json: field 'ignore': unknown layer 'Nowhere'"},
        BrokenSharedFile{"render.json", R"({"sortingLayers": 1})",
                         "data/render.json: field 'sortingLayers': expected a list of sorting layers"},
        BrokenSharedFile{"ads.json", R"({"fill": 3})", "data/ads.json: field 'fill': expected true or false"},
        BrokenSharedFile{"ads.json", R"({"loadDelay": -1})",
                         "data/ads.json: field 'loadDelay': expected a number from 0 to 86400, not -1"},
        BrokenSharedFile{
            "ads.json", R"({"loadDelay": 1e9})",
            "data/ads.json: field 'loadDelay': expected a number from 0 to 86400, not 1000000000.0"},
        BrokenSharedFile{"render.json", R"({"sortingLayers": ["Default"], "sortingLayer": []})",
                         "data/render.json: field 'sortingLayer': unknown setting"},
        BrokenSharedFile{
            "render.json", R"({"version": 2, "sortingLayers": ["Default"]})",
            "data/render.json: field 'version': unsupported version (this game reads version 1)"},
        BrokenSharedFile{
            "render.json", "{\"sortingLayers\": [\"Default\", \"Back\\nground\"]}",
            "data/render.json: field 'sortingLayers[1]': not a valid name: a name with a control "
            "character"},
        BrokenSharedFile{"physics.json", R"({"layers": ["Default"], "ignores": []})",
                         "data/physics.json: field 'ignores': unknown setting"},
        BrokenSharedFile{
            "physics.json", R"({"version": 2, "layers": ["Default"]})",
            "data/physics.json: field 'version': unsupported version (this game reads version 1)"},
        BrokenSharedFile{"physics.json", "{\"layers\": [\"Default\", \"Gro\\u0001und\"]}",
                         "data/physics.json: field 'layers[1]': not a valid name: a name with a control "
                         "character"}));

TEST(CommandLine, AShortenedSharedFileIsNotJsonAndSaysSoOnce) {
    TempDataDir dir;
    for (const char* name : {"render.json", "ads.json"})
        std::filesystem::copy_file(std::filesystem::path(EVAC_TEST_DATA_DIR) / name, dir.path() / name);
    // The list and the object are opened and never closed, as in a file cut off while being
    // written.
    dir.Write("physics.json", "{\"layers\": [");
    const GameRun r = RunGame("--headless --frames 2 --data '" + dir.path().string() + "' --store '" +
                              (dir.path() / "s.json").string() + "'");
    EXPECT_EQ(r.status, 2);
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    // Only the start is fixed; what follows it in the line is left open.
    EXPECT_EQ(r.err.rfind("evac: data/physics.json: not valid JSON", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find(dir.path().string()), std::string::npos) << r.err;
}

}  // namespace

namespace {

TEST(CommandLine, VerboseAddsTheInformationalLines) {
    TempDataDir dir;
    const std::string store = " --store '" + (dir.path() / "s.json").string() + "'";
    // The folder macro must expand to a string literal, because it is joined with its neighbours
    // before the + is applied.
    const GameRun quiet = RunGame("--headless --frames 2 --data '" EVAC_SOURCE_DATA_DIR "'" + store);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");
    // Same store and data as the quiet run, so --verbose is the only argument that differs.
    const GameRun verbose =
        RunGame("--headless --frames 2 --verbose --data '" EVAC_SOURCE_DATA_DIR "'" + store);
    EXPECT_EQ(verbose.status, 0);
    // The newline belongs to the text searched for, so the path must end its line. Other
    // informational lines may stand around it.
    EXPECT_NE(verbose.err.find("data folder: " EVAC_SOURCE_DATA_DIR "\n"), std::string::npos) << verbose.err;
}

}  // namespace

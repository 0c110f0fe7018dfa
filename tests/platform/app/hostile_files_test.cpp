// What a hostile or unlucky user can put where the game reads and writes: each case is built at run time
// and must give one line and the right exit status (2: refused, 1: an output could not be written), with
// nothing the user had lost or changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/run_game.hpp"
#include "support/temp_data_dir.hpp"

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

struct HostileCase {
    const char* name;
    // Makes what the case needs in `dir` (a copy of the data is at dir/data) and returns the command's
    // arguments (and what goes before the program, for the environment).
    std::function<std::pair<std::string, std::string>(const fs::path& dir)> make;
    int status;
    const char* says;  // part of the one line
    // What must be unchanged afterwards: a file and its contents as made.
    const char* kept = nullptr;
};

// A copy of the shipped data for each case: cases change it.
fs::path CopyData(const fs::path& dir) {
    fs::copy(EVAC_SOURCE_DATA_DIR, dir / "data", fs::copy_options::recursive);
    return dir / "data";
}

const std::string kLong(300, 'a');  // a path component past the 255 bytes a name may have

const HostileCase kCases[] = {
    {"ADataFolderWithAnOverlongName",
     [](const fs::path& d) {
         return std::pair{"--data " + Quoted(d / kLong / "data"), std::string()};
     },
     2, "too long"},
    {"AnOverlongDataFolderInTheEnvironment",
     [](const fs::path& d) {
         return std::pair{std::string(), "EVAC_DATA_DIR=" + Quoted(d / kLong)};
     },
     2, "too long"},
    {"AStoreInTheDataFolder",
     [](const fs::path& d) {
         return std::pair{
             "--store " + Quoted(CopyData(d) / "missions" / "0.json") + " --data " + Quoted(d / "data"),
             std::string()};
     },
     2, "lies in the data folder", "data/missions/0.json"},
    {"AStoreLinkedToAnotherFile",
     [](const fs::path& d) {
         std::ofstream(d / "profile") << "export PATH=/bin\n";
         fs::create_symlink(d / "profile", d / "settings.json");
         return std::pair{"--store " + Quoted(d / "settings.json"), std::string()};
     },
     2, "not a progress store", "profile"},
    {"ARecordOverTheInputByAnotherName",
     [](const fs::path& d) {
         fs::create_directories(d / "w");
         std::ofstream(d / "w" / "inp.txt") << "0.5 down right\n1.0 up right\n";
         return std::pair{"--input " + Quoted(d / "w" / "inp.txt") + " --record " +
                              Quoted(d / "w" / ".." / "w" / "inp.txt"),
                          std::string()};
     },
     2, "is the --input script", "w/inp.txt"},
    {"ATraceOverTheStore",
     [](const fs::path& d) {
         return std::pair{"--trace " + Quoted(d / "s.json") + " --store " + Quoted(d / "s.json"),
                          std::string()};
     },
     2, "is the progress store"},
    {"ATraceOnAFullDisk",
     [](const fs::path&) {
         return std::pair{std::string("--trace /dev/full"), std::string()};
     },
     1, "--trace /dev/full: the write failed"},
    {"AScreenshotOnAFullDisk",
     [](const fs::path&) {
         return std::pair{std::string("--screenshot /dev/full --at 0.1"), std::string()};
     },
     1, "cannot write /dev/full"},
    {"AStoreNameWithANewline",
     [](const fs::path& d) {
         return std::pair{"--store " + Quoted(d / "a\nb" / "x" / ""), std::string()};
     },
     2, "a\\nb"},
    {"APhysicsFileLinkedOutOfTheDataFolder",
     [](const fs::path& d) {
         const fs::path data = CopyData(d);
         fs::rename(data / "physics.json", d / "physics.json");
         fs::create_symlink(d / "physics.json", data / "physics.json");
         return std::pair{"--data " + Quoted(data), std::string()};
     },
     2, "data/physics.json: the file leads outside the data folder"},
    {"APipeForTheStore",
     [](const fs::path& d) {
         ::mkfifo((d / "fifo.json").c_str(), 0600);
         return std::pair{"--store " + Quoted(d / "fifo.json"), std::string()};
     },
     2, "is not a regular file"},
};

class HostileFiles : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFiles, GiveOneLineAndTheRightStatus) {
    TempDataDir dir;
    const auto [args, before] = GetParam().make(dir.path());
    std::string kept;
    if (GetParam().kept) kept = ReadText(dir.path() / GetParam().kept);
    // Every case without a store of its own gets one, so that none touches the user's progress.
    const std::string store =
        args.find("--store") == std::string::npos ? " --store " + Quoted(dir.path() / "own.json") : "";
    const GameRun r =
        RunGame("--headless --scene ZombieTest --seconds 1 " + args + store, "timeout 60 env " + before);
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    const auto lines = r.errLines();
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_EQ(lines[0].rfind("evac: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(GetParam().says), std::string::npos) << lines[0];
    EXPECT_LT(lines[0].size(), 200u) << lines[0];
    if (GetParam().kept) {
        EXPECT_EQ(ReadText(dir.path() / GetParam().kept), kept) << GetParam().kept;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFiles, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The window reads the icon and the pad mappings; a pipe at either must not stop it (a plain read of a
// pipe waits for a writer for ever): said once each, and the game plays on.
TEST(HostileFiles, PipesForTheIconAndThePadMappingsDoNotHangTheWindow) {
    TempDataDir dir;
    const fs::path data = CopyData(dir.path());
    for (const char* name : {"icon.png", "gamecontrollerdb.txt"}) {
        fs::remove(data / name);
        ASSERT_EQ(::mkfifo((data / name).c_str(), 0600), 0);
    }
    const GameRun r =
        RunGame("--frames 5 --data " + Quoted(data) + " --store " + Quoted(dir.path() / "s.json"),
                "timeout 60 env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("data/icon.png: not a regular file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("data/gamecontrollerdb.txt: not a regular file"), std::string::npos) << r.err;
}

}  // namespace

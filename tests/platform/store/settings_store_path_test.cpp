/*
 * Checks which paths can serve as the progress store. Each entry of kPaths prepares a folder and
 * names a path in it, and two tests run on every entry: one asks SettingsStore::Unusable directly,
 * the other starts the game with --store. Both compare with the same reason, so the library and
 * the command line cannot drift apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/store/settings_store.hpp"
#include "support/run_game.hpp"
#include "support/temp_data_dir.hpp"

namespace {

namespace fs = std::filesystem;

// A function, not a fixed path, because the temporary folder is known only when a test runs.
struct StorePath {
    const char* name;
    // Makes what the case needs in the folder and returns the path to try.
    fs::path (*make)(const fs::path& dir);
    const char* reason;  // empty: usable
};

// The makers capture nothing, which is what lets these lambdas convert to plain function pointers.
const StorePath kPaths[] = {
    {"AFolder",
     [](const fs::path& d) {
         fs::create_directories(d / "settings.json");
         return d / "settings.json";
     },
     "is a folder, not a file"},
    {"ATrailingSlash", [](const fs::path& d) { return fs::path(d.string() + "/new/"); },
     "names a folder, not a file"},
    {"ALinkToAFolder",
     [](const fs::path& d) {
         fs::create_directories(d / "real");
         fs::create_directory_symlink(d / "real", d / "settings.json");
         return d / "settings.json";
     },
     "is a folder, not a file"},
    {"ADevice", [](const fs::path&) { return fs::path("/dev/null"); }, "is not a regular file"},
    {"UnderAFile",
     [](const fs::path& d) {
         // A regular file stands where a parent folder would have to be, so the settings file
         // could never be created below it.
         fs::create_directories(d / "plain");
         {
             std::FILE* f = std::fopen((d / "plain" / "file").c_str(), "w");
             std::fclose(f);
         }
         return d / "plain" / "file" / "settings.json";
     },
     "lies under a file, not a folder"},
    {"ALinkLoop",
     [](const fs::path& d) {
         // The target comes first and the link second: a points to b and b back to a. Links may be
         // made before their target exists.
         fs::create_symlink(d / "b", d / "a");
         fs::create_symlink(d / "a", d / "b");
         return d / "a";
     },
     "is a loop of symbolic links"},
    {"ANewFileInANewFolder", [](const fs::path& d) { return d / "new" / "deeper" / "settings.json"; }, ""},
    {"AnExistingFile",
     [](const fs::path& d) {
         // The temporary store is gone at the end of this statement, leaving a real settings file
         // on disk.
         platform::SettingsStore(d / "settings.json").SetInt("max_level", 3);
         return d / "settings.json";
     },
     ""},
    {"ALinkToAFileYetToBe",
     [](const fs::path& d) {
         // The link points to a file that does not exist yet. That is allowed, as the first save
         // can create it.
         fs::create_symlink(d / "target.json", d / "settings.json");
         return d / "settings.json";
     },
     ""},
};

class SettingsStorePath : public ::testing::TestWithParam<StorePath> {};

TEST_P(SettingsStorePath, IsUsableOrSaysWhyNot) {
    TempDataDir dir;
    const fs::path path = GetParam().make(dir.path());
    EXPECT_EQ(platform::SettingsStore::Unusable(path), GetParam().reason) << path;
}

// On the command line an unusable store is refused with one line naming it, before anything runs; a
// usable one plays (and a new file is made on the first change).
TEST_P(SettingsStorePath, OnTheCommandLineAnUnusableOneIsRefused) {
    TempDataDir dir;
    const fs::path path = GetParam().make(dir.path());
    // The quotes keep the path a single argument even if the temporary folder has a space in its
    // name.
    const GameRun r = RunGame("--headless --frames 2 --store '" + path.string() + "'");
    if (*GetParam().reason == '\0') {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        return;
    }
    EXPECT_EQ(r.status, 2);
    // Must be an assert, since the lines below index the first entry.
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_EQ(r.errLines()[0], "evac: --store " + path.string() + " " + GetParam().reason);
    // The length includes the temporary path, so a very long temporary folder counts against this
    // limit.
    EXPECT_LT(r.errLines()[0].size(), 120u);
}

INSTANTIATE_TEST_SUITE_P(Paths, SettingsStorePath, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

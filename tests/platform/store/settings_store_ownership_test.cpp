// The store replaces, sets aside or clears only what is its own: a progress file it can read, or nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.hpp"
#include "platform/store/settings_store.hpp"
#include "support/temp_data_dir.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A missing or unreadable file gives an empty string, so a comparison with non-empty expected text
// fails in that case too.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts the direct entries only; a subfolder counts as one.
int FilesIn(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++n;
    return n;
}

// Files beside the store other than the store itself, its lock and the test folder's scenes/.
int OthersBeside(const fs::path& file) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(file.parent_path())) {
        const std::string name = e.path().filename().string();
        // The condition is a bool, so it adds 1 for a name that is none of the three allowed ones.
        n += name != file.filename().string() && name != file.filename().string() + ".lock" &&
             name != "scenes";
    }
    return n;
}

// Runs `body` as a user who cannot read a file of mode 0 (root reads anything): in a child process that
// gives up root when the tests run as root. Returns the child's exit status (0: every check held).
template <class Fn>
int AsAnOrdinaryUser(Fn body) {
    // The child gets a copy of this process's memory, so a failed EXPECT inside it would never
    // reach the parent's results. That is why `body` returns a bool, which travels back as the
    // exit status.
    const pid_t pid = ::fork();
    if (pid == 0) {
        platform::LogCapture quiet;
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            // The group is dropped before the user, because after setuid the process no longer has
            // the right to change its group. Status 3 keeps "could not become another user" apart
            // from 1, a check that failed.
            if (!nobody || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(3);
        }
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, so a crash is never mistaken for a pass.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SettingsStoreOwnership, AFileThatCannotBeReadIsNeverWrittenOver) {
    TempDataDir dir;
    const fs::path file = dir.path() / "settings.json";
    const std::string saved = "{\n  \"max_level\": 9\n}\n";
    dir.Write("settings.json", saved);
    ::chmod(file.c_str(), 0);
    // The folder is writable by anyone, so only the store's own rule can keep the file.
    ::chmod(dir.path().c_str(), 0777);
    const int status = AsAnOrdinaryUser([&] {
        platform::LogCapture log;
        platform::SettingsStore store(file);
        if (store.fault().find("cannot read") == std::string::npos) return false;
        // The store could not see the 9 on disk, so 1 counts as a raise and GetInt returns 1.
        // Writing that out would lower the saved level, which is what this test guards against.
        store.RaiseInt("max_level", 1);  // a win: kept in memory
        store.SetInt("difficulty", 2);
        return store.GetInt("max_level") == 1 && !store.lastWriteSucceeded() &&
               log.lines().size() == 1;  // said once
    });
    // Checked first, so that a machine without a usable "nobody" account is reported as such and
    // not as a fault of the store.
    ASSERT_NE(status, 3) << "no unprivileged user to run as";
    EXPECT_EQ(status, 0);
    ::chmod(file.c_str(), 0600);
    // The mode had to be put back first: with mode 0, a test run by an ordinary user would read an
    // empty string here.
    EXPECT_EQ(ReadText(file), saved) << "the saved progress is untouched";
    EXPECT_EQ(OthersBeside(file), 0) << "nothing set aside, no temporary file left";
}

struct ForeignFile {
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* contents;
};

class SettingsStoreLinkedTo : public ::testing::TestWithParam<ForeignFile> {};

TEST_P(SettingsStoreLinkedTo, AFileThatIsNotAStoreIsLeftAlone) {
    TempDataDir dir;
    dir.Write("other/file", GetParam().contents);
    // A neighbour with a name like a temporary file's: it lies beside the link's target, where a
    // store that followed the link might clean up.
    dir.Write("other/file.tmp.AbC123", "someone else's");
    // Creates the folder for the link, since create_symlink does not make missing parents.
    dir.Write("home/.keep", "");
    const fs::path link = dir.path() / "home" / "settings.json";
    fs::create_symlink(dir.path() / "other" / "file", link);
    EXPECT_NE(platform::SettingsStore::Unusable(link), "");
    {
        platform::LogCapture log;
        platform::SettingsStore store(link);
        EXPECT_NE(store.fault(), "");
        store.SetInt("max_level", 4);
        EXPECT_EQ(store.GetInt("max_level"), 4) << "the game plays on with its settings in memory";
    }
    EXPECT_EQ(ReadText(dir.path() / "other" / "file"), GetParam().contents);
    // The two are the linked file and its neighbour. A lock, a copy or a temporary file in this
    // folder would make it three.
    EXPECT_EQ(FilesIn(dir.path() / "other"), 2) << "no copy aside, no lock, the other file kept";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreLinkedTo,
    ::testing::Values(ForeignFile{"AMission", R"({"goals": {"kill": 10}, "samples": [1, 2]})"},
                      ForeignFile{"AShellProfile", "export PATH=$HOME/bin:$PATH\n"},
                      ForeignFile{"AList", "[1, 2, 3]"}, ForeignFile{"APicture", "\x89PNG\r\n\x1a\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStoreOwnership, ALinkToADamagedStoreStillSetsItAside) {
    TempDataDir dir;
    // The closing brace is missing, so this does not parse. Neither does the shell profile above,
    // yet that one is a fault and this one is set aside: failing to parse is not by itself what
    // makes a file foreign.
    dir.Write("real/settings.json", R"({"max_level": 5, "difficulty": "two")");
    fs::create_symlink(dir.path() / "real" / "settings.json", dir.path() / "settings.json");
    platform::LogCapture log;
    platform::SettingsStore store(dir.path() / "settings.json");
    EXPECT_EQ(store.fault(), "");
    EXPECT_TRUE(store.quarantined());
}

TEST(SettingsStoreOwnership, OnlyItsOwnTemporaryFilesAreCleared) {
    TempDataDir dir;
    // Near misses of a temporary file's name: no ending at all, an ending of eight characters, or
    // no separator before it. The entry with a slash is skipped, as it would name a file in a
    // subfolder.
    for (const char* name : {"settings.json.tmp", "settings.json.tmp.toolong1", "settings.json.tmpfile",
                             "settings.json.evac-tmp-", "settings.json.evac-tmp-ab/c"})
        if (std::string(name).find('/') == std::string::npos) dir.Write(name, "not ours");
    dir.Write("settings.json.evac-tmp-a1B2c3", "{");
    // The name fits the pattern, but it is a folder, and it has to stay.
    fs::create_directory(dir.path() / "settings.json.evac-tmp-Dir123");
    platform::SettingsStore store(dir.path() / "settings.json");
    EXPECT_FALSE(fs::exists(dir.path() / "settings.json.evac-tmp-a1B2c3"));
    for (const char* name : {"settings.json.tmp", "settings.json.tmp.toolong1", "settings.json.tmpfile",
                             "settings.json.evac-tmp-", "settings.json.evac-tmp-Dir123"})
        EXPECT_TRUE(fs::exists(dir.path() / name)) << name;
}

TEST(SettingsStoreOwnership, ADamagedFileWithNoRoomForACopyIsNeverOverwritten) {
    TempDataDir dir;
    const std::string damaged = R"({"max_level": 7, "broken")";
    dir.Write("settings.json", damaged);
    dir.Write("settings.json.corrupt", "oldest");
    // Together with the plain .corrupt this takes 1000 names, .corrupt.1 to .corrupt.999, which
    // leaves the store no name for another copy.
    for (int i = 1; i < 1000; ++i)
        dir.Write("settings.json.corrupt." + std::to_string(i), "old copy");
    platform::LogCapture log;
    platform::SettingsStore store(dir.path() / "settings.json");
    EXPECT_FALSE(store.quarantined());
    EXPECT_NE(store.fault(), "");
    // With no copy made, the file on disk is the only one left of the damaged progress, so this
    // change must not reach it.
    store.SetInt("max_level", 8);
    EXPECT_EQ(ReadText(dir.path() / "settings.json"), damaged);
    EXPECT_EQ(ReadText(dir.path() / "settings.json.corrupt"), "oldest");
}

}  // namespace

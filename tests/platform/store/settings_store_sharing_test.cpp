/*
 * Puts several stores on one settings file, one after another, side by side in one process, or in
 * two processes at once, and checks what the file holds afterwards. The tests with processes start
 * a child with Spawn, steer it by a signal or by pipes, and collect it with WaitFor. Results are
 * mostly read through a freshly opened store, so they show what reached the file and not what a
 * writer has in memory. The later tests cover damaged, oversized and linked files and a folder in
 * the file's place.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/core/log.hpp"
#include "platform/store/settings_store.hpp"
#include "support/temp_data_dir.hpp"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int TemporaryFiles(const fs::path& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".tmp") != std::string::npos) ++n;
    return n;
}

// Runs `body` in a child process that ends without running this process's exit code.
template <class Fn>
pid_t Spawn(Fn body) {
    // A failed fork returns -1 and runs nothing, so callers check that the result is above 0
    // before they use it.
    const pid_t pid = ::fork();
    if (pid == 0) {
        platform::LogCapture quiet;
        body();
        ::_exit(0);
    }
    return pid;
}

// Returns the raw wait status, not the exit code: it is 0 only for a normal exit with code 0, and
// the W... macros take the rest apart.
int WaitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(SettingsStoreSharing, AGameKilledWhileWritingNeverLosesOrLowersProgress) {
    TempDataDir dir;
    const fs::path file = dir.path() / "settings.json";
    // The fixed seed repeats the same delays on each run, though where in a write the kill lands
    // still depends on the scheduler.
    std::mt19937 random(16);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    // The highest level read back from the file so far. No later round may find less.
    int highest = 0;
    for (int round = 0; round < 200; ++round) {
        const int from = highest;
        const pid_t writer = Spawn([&] {
            platform::SettingsStore store(file);
            store.setFlushToDisk(false);  // a killed process leaves its writes to the system either way
            // There is no end condition: only the kill stops this loop. Starting above the last
            // level seen makes each write a real raise.
            for (int n = from + 1;; ++n) {
                store.RaiseInt("max_level", n);
                // The remainder keeps the file to seven extra keys, level0 to level6, however long
                // the loop runs; n = 9 writes level2.
                store.SetInt("level" + std::to_string(n % 7), 1);
            }
        });
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(writer, SIGKILL);
        const int status = WaitFor(writer);
        // Since the loop has no end, a normal exit here would mean that the writer stopped by
        // itself and the round tested no kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        platform::LogCapture log;
        platform::SettingsStore again(file);
        ASSERT_FALSE(again.quarantined()) << "round " << round << ": " << ReadText(file);
        // The first kills may come before anything was written, so the key is required only once
        // it has been seen.
        if (highest > 0) {
            ASSERT_TRUE(again.HasKey("max_level")) << "round " << round;
            ASSERT_GE(again.GetInt("max_level"), highest) << "round " << round;
        }
        // The default of 0 covers a file with no level yet. The next round's writer then starts at
        // 1.
        highest = again.GetInt("max_level", 0);
        ASSERT_EQ(TemporaryFiles(dir.path()), 0) << "a killed writer's temporary file is removed at start";
    }
    EXPECT_GT(highest, 0) << "some writes got through before the kills";
}

TEST(SettingsStoreSharing, TwoGamesWritingAtOnceKeepBothKeysAndTheHigherLevel) {
    TempDataDir dir;
    const fs::path file = dir.path() / "settings.json";
    constexpr int kRounds = 200;
    // Each round, a game in a child process and one in this process start together and write at once;
    // pipes hold both at the starting line and report the child's finish.
    auto write = [&file](const char* own, int round, int top) {
        platform::SettingsStore store(file);
        store.setFlushToDisk(false);
        // Three raises that end at `top`: for 17 they are 15, 16 and 17. Each is paired with a
        // write of the game's own key, so the two games have several chances to collide.
        for (int step = 2; step >= 0; --step) {
            store.RaiseInt("max_level", top - step);
            store.SetInt(own, round);
        }
    };
    // Both pipes are made before the fork, so that parent and child share them: `go` carries the
    // start to the child, `done` its finish back.
    int go[2], done[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t other = Spawn([&] {
        char c = 0;
        for (int round = 1; round <= kRounds && ::read(go[0], &c, 1) == 1; ++round) {
            // The child aims 4 higher than the parent: in round 1 it ends at 17 and the parent at
            // 13, so 17 must stand whoever writes last. Round 2 begins at 21, above everything
            // from round 1.
            write("b", round, round * 10 + 7);
            if (::write(done[1], &c, 1) != 1) break;
        }
    });
    ASSERT_GT(other, 0);
    for (int round = 1; round <= kRounds; ++round) {
        char c = 'g';
        ASSERT_EQ(::write(go[1], &c, 1), 1);
        write("a", round, round * 10 + 3);
        // Blocks until the child has finished its writes. Checking sooner could read the file
        // between two of them.
        ASSERT_EQ(::read(done[0], &c, 1), 1) << "round " << round;
        platform::SettingsStore store(file);
        ASSERT_FALSE(store.quarantined()) << "round " << round;
        ASSERT_EQ(store.GetInt("max_level", -1), round * 10 + 7) << "round " << round;
        ASSERT_EQ(store.GetInt("a", -1), round) << "round " << round;
        ASSERT_EQ(store.GetInt("b", -1), round) << "round " << round;
    }
    EXPECT_EQ(WaitFor(other), 0);
    for (int fd : {go[0], go[1], done[0], done[1]})
        ::close(fd);
}

TEST(SettingsStoreSharing, AnOlderGameDoesNotTakeBackALevelAnotherGameSaved) {
    TempDataDir dir;
    const fs::path file = dir.path() / "settings.json";
    // Stays open through the whole test, so its memory still holds level 2 while the other store
    // takes the file to 5.
    platform::SettingsStore older(file);
    older.RaiseInt("max_level", 2);
    {
        platform::SettingsStore newer(file);
        newer.RaiseInt("max_level", 5);
        newer.SetInt("MusicOn", 0);
    }
    // 3 is above this store's own 2 but below the file's 5, so the raise has to be judged against
    // the file and not against memory.
    older.RaiseInt("max_level", 3);
    // This write must add its key to what the file holds now. Writing out only what this store
    // remembers would lose the other game's MusicOn.
    older.SetInt("level3", 1);
    platform::SettingsStore reread(file);
    EXPECT_EQ(reread.GetInt("max_level"), 5);
    EXPECT_EQ(reread.GetInt("MusicOn", -1), 0);
    EXPECT_EQ(reread.GetInt("level3"), 1);
    EXPECT_EQ(older.GetInt("max_level"), 5) << "the older game sees the level too";
}

TEST(SettingsStoreSharing, AFileWithSomeBadValuesKeepsItsGoodKeys) {
    TempDataDir dir;
    const fs::path file = dir.path() / "settings.json";
    // Two values are bad, a text and a number far beyond the range of int; the other two are good.
    const std::string damaged = R"({"max_level": 4, "MusicOn": "yes", "level2": 1, "huge": 1e40})";
    dir.Write("settings.json", damaged);
    platform::LogCapture log;
    platform::SettingsStore store(file);
    EXPECT_EQ(store.GetInt("max_level"), 4);
    EXPECT_EQ(store.GetInt("level2"), 1);
    EXPECT_FALSE(store.HasKey("MusicOn"));
    ASSERT_TRUE(store.quarantined());
    // The copy is the whole original text, so the values that were dropped can still be found
    // there.
    EXPECT_EQ(ReadText(*store.quarantined()), damaged);
    platform::SettingsStore again(file);
    EXPECT_FALSE(again.quarantined()) << "the good keys were written back";
    EXPECT_EQ(again.GetInt("max_level"), 4);
}

TEST(SettingsStoreSharing, ASecondDamagedFileNeverOverwritesTheFirstCopy) {
    TempDataDir dir;
    const fs::path file = dir.path() / "settings.json";
    platform::LogCapture log;
    std::vector<fs::path> asides;
    // Each round damages the same path again, and the store has to find the next free name for its
    // copy.
    for (const char* text : {"{broken", "[1]", "{\"x\":\"y\"}"}) {
        dir.Write("settings.json", text);
        platform::SettingsStore store(file);
        ASSERT_TRUE(store.quarantined());
        asides.push_back(*store.quarantined());
    }
    EXPECT_EQ(asides[0].filename(), "settings.json.corrupt");
    EXPECT_EQ(asides[1].filename(), "settings.json.corrupt.1");
    EXPECT_EQ(asides[2].filename(), "settings.json.corrupt.2");
    EXPECT_EQ(ReadText(asides[0]), "{broken");
    EXPECT_EQ(ReadText(asides[1]), "[1]");
}

TEST(SettingsStoreSharing, AFolderAtTheStorePathIsAnErrorAndIsLeftAlone) {
    TempDataDir dir;
    // Writing a file below this name turns settings.json itself into a folder.
    dir.Write("settings.json/keep.txt", "mine");
    platform::LogCapture log;
    platform::SettingsStore store(dir.path() / "settings.json");
    EXPECT_FALSE(store.fault().empty());
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines()[0].text.find("is a folder"), std::string::npos) << log.lines()[0].text;
    std::string failure;
    // Both hooks are set after the store has opened, so they report on the SetInt below and not on
    // the failed load.
    store.onWriteFailed = [&](std::string_view, const std::string& reason) { failure = reason; };
    bool changed = false;
    store.onChange = [&](std::string_view, std::optional<int>) { changed = true; };
    store.SetInt("max_level", 2);
    EXPECT_FALSE(store.lastWriteSucceeded());
    EXPECT_FALSE(failure.empty()) << "the failure is reported as one";
    EXPECT_FALSE(changed) << "and not as a normal change";
    EXPECT_EQ(store.GetInt("max_level"), 2) << "the value stays in memory";
    EXPECT_EQ(ReadText(dir.path() / "settings.json" / "keep.txt"), "mine");
    EXPECT_FALSE(fs::exists(dir.path() / "settings.json.corrupt"));
}

TEST(SettingsStoreSharing, ASymbolicLinkIsWrittenThroughToItsTarget) {
    TempDataDir dir;
    dir.Write("real/settings.json", R"({"max_level": 1})");
    fs::create_symlink(dir.path() / "real" / "settings.json", dir.path() / "link.json");
    {
        platform::SettingsStore store(dir.path() / "link.json");
        EXPECT_EQ(store.GetInt("max_level"), 1);
        store.SetInt("max_level", 6);
    }
    // symlink_status looks at the link itself. A store that renamed its new file over the link
    // would leave a regular file here and the target unchanged.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.path() / "link.json")));
    EXPECT_NE(ReadText(dir.path() / "real" / "settings.json").find("\"max_level\": 6"), std::string::npos);
}

TEST(SettingsStoreSharing, TheFileIsReadableByItsOwnerOnlyAndStaleTemporaryFilesGo) {
    TempDataDir dir;
    dir.Write("settings.json.evac-tmp-Xy12Z9", "{\"left\":");
    dir.Write("settings.json.tmp.AbC123", "{\"left\":");  // an earlier version's name
    platform::SettingsStore store(dir.path() / "settings.json");
    EXPECT_EQ(TemporaryFiles(dir.path()), 0);
    store.SetInt("max_level", 1);
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() / "settings.json").c_str(), &st), 0);
    // The mask drops the file type, which st_mode holds along with the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(SettingsStoreSharing, AnOversizedFileIsKeptAsideUnread) {
    TempDataDir dir;
    // The padding alone is as long as the limit, and the JSON around it adds 11 bytes, so the file
    // is just over.
    dir.Write("settings.json",
              "{\"pad\": \"" + std::string(platform::SettingsStore::kFileLimit, 'x') + "\"}");
    platform::LogCapture log;
    platform::SettingsStore store(dir.path() / "settings.json");
    EXPECT_TRUE(store.values().empty());
    EXPECT_TRUE(store.quarantined());
}

}  // namespace

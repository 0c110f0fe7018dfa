/*
 * Checks what a single store promises its game: values and deletions outlive the object, changes
 * reach the disk at once, and trouble with the file never stops play. The pattern is to change
 * values through one store and open a second on the same path to see what was saved. The
 * parameterised suite runs one scenario over several kinds of damaged file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.hpp"
#include "platform/store/settings_store.hpp"
#include "support/temp_data_dir.hpp"

#include <unistd.h>

namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SettingsStore, ValuesSurviveARestart) {
    TempDataDir dir;
    // The "save" folder isn't created here, so saving has to work when the parent folder doesn't
    // exist yet.
    const auto file = dir.path() / "save" / "settings.json";
    {
        platform::SettingsStore store(file);
        store.SetInt("max_level", 3);
        store.SetInt("MusicOn", 0);
        store.DeleteKey("MusicOn");
    }
    platform::SettingsStore again(file);
    EXPECT_TRUE(again.HasKey("max_level"));
    EXPECT_EQ(again.GetInt("max_level"), 3);
    EXPECT_FALSE(again.HasKey("MusicOn"));
    // An absent key gives the caller's fallback.
    EXPECT_EQ(again.GetInt("absent", -7), -7);
}

TEST(SettingsStore, EveryChangeIsOnDiskAtOnceAndNoTemporaryFileIsLeft) {
    TempDataDir dir;
    const auto file = dir.path() / "settings.json";
    platform::SettingsStore store(file);
    store.SetInt("level3", 1);
    // `store` is still open here, so the text can't have come from a save made on destruction. The
    // search also fixes the spacing after the colon.
    EXPECT_NE(ReadFile(file).find("\"level3\": 1"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.json.tmp"));
    EXPECT_TRUE(store.lastWriteSucceeded());
}

struct Damage {
    const char* name;
    const char* contents;
};

class SettingsStoreDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(SettingsStoreDamage, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    TempDataDir dir;
    const auto file = dir.path() / "settings.json";
    dir.Write("settings.json", GetParam().contents);
    platform::LogCapture log;
    platform::SettingsStore store(file);
    EXPECT_TRUE(store.values().empty());
    ASSERT_TRUE(store.quarantined());
    EXPECT_EQ(ReadFile(*store.quarantined()), GetParam().contents) << "the damaged bytes are kept";
    // One damaged file gives one log line, not a line for each problem found in it.
    EXPECT_EQ(log.lines().size(), 1u);
    store.SetInt("max_level", 1);  // and the game carries on saving
    platform::SettingsStore again(file);
    EXPECT_EQ(again.GetInt("max_level"), 1);
}

// The last value is well-formed JSON but exceeds 2147483647, the largest 32-bit int, so it counts
// as damage instead of being cut down to fit.
INSTANTIATE_TEST_SUITE_P(Files, SettingsStoreDamage,
                         ::testing::Values(Damage{"truncated", "{\"max_level\": 4"},
                                           Damage{"not json", "\x01\x02garbage"}, Damage{"a list", "[1,2,3]"},
                                           Damage{"a text value", "{\"max_level\":\"four\"}"},
                                           Damage{"too large", "{\"max_level\": 99999999999}"}));

TEST(SettingsStore, AnUnwritableFolderKeepsValuesInMemory) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    TempDataDir dir;
    // Without the write permission the folder can be entered and listed, but no file can be
    // created in it.
    std::filesystem::permissions(dir.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    platform::LogCapture log;
    platform::SettingsStore store(dir.path() / "settings.json");
    store.SetInt("max_level", 2);
    EXPECT_FALSE(store.lastWriteSucceeded());
    EXPECT_EQ(store.GetInt("max_level"), 2);
    // Restores the permissions so that the temporary folder can be cleaned up afterwards.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
}

TEST(SettingsStore, DeleteAllEmptiesTheFile) {
    TempDataDir dir;
    const auto file = dir.path() / "settings.json";
    platform::SettingsStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteAll();
    // Emptying must leave a file that loads as valid and empty, not one that is taken for damaged.
    platform::SettingsStore again(file);
    EXPECT_TRUE(again.values().empty());
    EXPECT_FALSE(again.quarantined());
}

}  // namespace

/*
 * Checks, on real files, a rename that refuses to replace whatever already holds the target name.
 * The steps run in order and each relies on the files the one before left behind. A refusal shows
 * as false with the reason in errno.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/store/rename_no_replace.hpp"
#include "support/temp_data_dir.hpp"

namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

TEST(RenameNoReplace, MovesToAFreeNameAndNeverOverAnExistingOne) {
    TempDataDir dir;
    const auto from = dir.path() / "settings.json";
    const auto to = dir.path() / "settings.json.corrupt";
    WriteFile(from, "damaged");
    ASSERT_TRUE(platform::RenameNoReplace(from, to));
    EXPECT_FALSE(std::filesystem::exists(from));
    EXPECT_EQ(ReadFile(to), "damaged");

    // A second damaged file finds the name taken: both stay as they are.
    WriteFile(from, "damaged again");
    // Cleared so that the EEXIST below can only come from this call.
    errno = 0;
    EXPECT_FALSE(platform::RenameNoReplace(from, to));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(ReadFile(from), "damaged again");
    EXPECT_EQ(ReadFile(to), "damaged");

    // A dangling symbolic link takes the name too.
    const auto link = dir.path() / "settings.json.corrupt.1";
    // std::filesystem::exists follows links and would report this name as free, so the refusal has
    // to look at the link itself.
    std::filesystem::create_symlink(dir.path() / "nowhere", link);
    EXPECT_FALSE(platform::RenameNoReplace(from, link));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(ReadFile(from), "damaged again");

    // Nothing to move.
    EXPECT_FALSE(platform::RenameNoReplace(dir.path() / "absent", dir.path() / "other"));
    EXPECT_EQ(errno, ENOENT);
}

}  // namespace

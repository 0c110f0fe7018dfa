/*
 * Checks the directives that may stand at the top of an input script, which fill an
 * InputScriptHeader while the timed lines become InputCommands. Good text is parsed and its header
 * read back, and bad text must fail with an exact message that names the file and line. Further
 * tests go through ReadInputScript, which looks at the kind and size of the file, and check how
 * error messages show hostile or overlong words.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input_script.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using platform::InputCommand;
using platform::InputScriptHeader;

TEST(InputScriptHeader, DirectivesBeforeTheFirstTimedLineSetUpTheRun) {
    std::vector<InputCommand> commands;
    InputScriptHeader header;
    std::string error;
    ASSERT_TRUE(
        platform::ParseInputScript("# a recording\nseed 18446744073709551615\nscene ZombieTest\n"
                                   "level 2\ndifficulty 1\n0 down right\n0.5 up right\n",
                                   "run.txt", commands, header, error))
        << error;
    // This is 2^64 - 1, the largest value an unsigned 64-bit seed can hold. Parsing through a
    // signed or floating-point type would lose it.
    EXPECT_EQ(header.seed, 18446744073709551615ull);
    EXPECT_EQ(header.scene, "ZombieTest");
    EXPECT_EQ(header.level, 2);
    EXPECT_EQ(header.difficulty, 1);
    // The directives go to the header alone, so just the two timed lines are counted.
    EXPECT_EQ(commands.size(), 2u);
}

TEST(InputScriptHeader, AScriptWithoutDirectivesLeavesTheRunAsTheCommandLineSays) {
    std::vector<InputCommand> commands;
    InputScriptHeader header;
    std::string error;
    ASSERT_TRUE(platform::ParseInputScript("0 down right\n", "run.txt", commands, header, error)) << error;
    // Seed, level and difficulty can each be unset, which differs from being 0. That lets the
    // caller tell "not given" from a real zero.
    EXPECT_FALSE(header.seed);
    EXPECT_EQ(header.scene, "");
    EXPECT_FALSE(header.level);
    EXPECT_FALSE(header.difficulty);
}

struct BadDirective {
    const char* text;
    const char* expected;
};

class InputScriptBadDirective : public ::testing::TestWithParam<BadDirective> {};

TEST_P(InputScriptBadDirective, NamesTheLine) {
    std::vector<InputCommand> commands;
    InputScriptHeader header;
    std::string error;
    EXPECT_FALSE(platform::ParseInputScript(GetParam().text, "run.txt", commands, header, error));
    EXPECT_EQ(error, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    InputScript, InputScriptBadDirective,
    ::testing::Values(
        BadDirective{"seed", "run.txt:1: 'seed' needs a whole number"},
        BadDirective{"seed -1", "run.txt:1: 'seed' needs a whole number"},
        BadDirective{"seed 18446744073709551616", "run.txt:1: 'seed' needs a whole number"},
        BadDirective{"level 1.5", "run.txt:1: 'level' needs a whole number from 0"},
        BadDirective{"difficulty 3", "run.txt:1: 'difficulty' needs a whole number from 0 to 2"},
        BadDirective{"scene", "run.txt:1: 'scene' needs one scene name"},
        BadDirective{"scene Two Words", "run.txt:1: 'scene' needs one scene name"},
        BadDirective{"0 down right\nseed 4", "run.txt:2: 'seed' must come before the first timed line"}));

TEST(InputScriptRead, OnlyPlainFilesOfBoundedSizeAreRead) {
    TempDataDir dir;
    std::vector<InputCommand> commands;
    InputScriptHeader header;
    std::string error;
    // Reading /dev/zero never reaches an end, so the file's kind has to be checked before its
    // contents are read.
    EXPECT_FALSE(platform::ReadInputScript("/dev/zero", commands, header, error));
    EXPECT_EQ(error, "/dev/zero: not a regular file");
    EXPECT_FALSE(platform::ReadInputScript(dir.path().string(), commands, header, error));
    EXPECT_EQ(error, dir.path().string() + ": not a regular file");
    // One byte over the limit.
    dir.Write("big.txt", std::string(platform::kMaxInputScriptBytes + 1, '\n'));
    EXPECT_FALSE(platform::ReadInputScript((dir.path() / "big.txt").string(), commands, header, error));
    EXPECT_EQ(error, (dir.path() / "big.txt").string() + ": larger than 1 MiB");
    // The two lines at the end are 7 bytes each, so 14 fewer newlines make the file exactly as
    // large as allowed. Finding the seed and the command shows that the end of the file was not
    // cut off.
    dir.Write("fits.txt", std::string(platform::kMaxInputScriptBytes - 14, '\n') + "seed 3\n1 up q\n");
    EXPECT_TRUE(platform::ReadInputScript((dir.path() / "fits.txt").string(), commands, header, error))
        << error;
    EXPECT_EQ(header.seed, 3u);
    EXPECT_EQ(commands.size(), 1u);
}

}  // namespace

namespace {

TEST(InputScriptErrorLines, ShowControlBytesAsQuestionMarksAndCutLongWords) {
    std::vector<InputCommand> commands;
    std::string error;
    EXPECT_FALSE(
        platform::ParseInputScript(std::string("1 down sp\0ce\x1b[2J", 16), "run.txt", commands, error));
    EXPECT_EQ(error,
              "run.txt:1: unknown key 'sp?ce?[2J' (expected space, right, left, up, down, lctrl, lshift, "
              "enter, escape, tab, q or p)");
    // The word has 100 letters; the message keeps the first 40 and puts three dots after them.
    EXPECT_FALSE(platform::ParseInputScript("1 " + std::string(100, 'x'), "run.txt", commands, error));
    EXPECT_EQ(error, "run.txt:1: unknown action '" + std::string(40, 'x') +
                         "...' (expected down, up, click, press or release)");
}

}  // namespace

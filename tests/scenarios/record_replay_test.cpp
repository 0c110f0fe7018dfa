/*
 * Drives the game through RunGame and judges it by exit status, error output and the files it
 * leaves. One test plays a written input script while recording, feeds the recording to a second
 * run as its input, then compares the two traces. The other asks for a recording in a folder that
 * does not exist and expects an error exit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/run_game.hpp"
#include "support/temp_data_dir.hpp"

namespace {

std::string Slurp(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string,
    // not an error.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Count(const std::string& text, const std::string& what) {
    // The search resumes one character past each match, so overlaps count too: "aa" is found twice
    // in "aaa".
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A scripted run on the zombie level, recorded, then played back from the recording alone: the
// recording's head sets the seed, scene, level and difficulty, and the two traces match byte for byte.
TEST(RecordReplay, ARecordedRunPlaysBackToTheSameTrace) {
    TempDataDir dir;
    dir.Write("run.txt",
              "0.2 down right\n0.9 down space\n1.0 up space\n1.5 up right\n1.6 press Fire\n2.4 release Fire\n"
              "2.5 click Weapon\n2.6 down lctrl\n2.6 up lctrl\n3.0 down left\n3.3 down lctrl\n3.9 up lctrl\n"
              "4.0 up left\n");
    const std::string d = dir.path().string();
    const GameRun first = RunGame(
        "--headless --scene ZombieTest --seed 5 --level 1 --difficulty 2 --seconds 5 "
        "--input '" +
        d + "/run.txt' --record '" + d + "/rec.txt' --trace '" + d + "/first.jsonl' --store '" + d +
        "/s1.json'");
    ASSERT_EQ(first.status, 0) << first.err;
    // A separate store file keeps whatever the first run saved out of the replay.
    const GameRun again = RunGame("--headless --seconds 5 --input '" + d + "/rec.txt' --trace '" + d +
                                  "/again.jsonl' --store '" + d + "/s2.json'");
    ASSERT_EQ(again.status, 0) << again.err;

    const std::string recording = Slurp(dir.path() / "rec.txt");
    EXPECT_NE(recording.find("\nseed 5\nscene ZombieTest\nlevel 1\ndifficulty 2\n"), std::string::npos)
        << recording;
    EXPECT_EQ(Count(recording, " down right\n"), 1) << recording;
    EXPECT_EQ(Count(recording, " press Fire\n"), 1) << recording;
    EXPECT_EQ(Count(recording, " click Weapon\n"), 1) << recording;
    // The tap within one frame is kept as a tap.
    EXPECT_EQ(Count(recording, " down lctrl\n"), 2) << recording;

    const std::string trace = Slurp(dir.path() / "first.jsonl");
    // An empty or missing first trace fails here, so two empty strings cannot pass as a match
    // below.
    EXPECT_GT(Count(trace, "\"event\":\"shot\""), 0) << "the run should do something worth replaying";
    EXPECT_EQ(Slurp(dir.path() / "again.jsonl"), trace);
}

TEST(RecordReplay, AnUnwritableRecordingIsRefusedBeforeTheRun) {
    const GameRun r = RunGame("--headless --frames 2 --record /no/such/folder/rec.txt");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "evac: --record /no/such/folder/rec.txt: cannot write the file\n");
}

}  // namespace

/*
 * Loads damaged scenes, templates and assets through a World and compares the refusal text with
 * what a person fixing the data would need. LoadSceneNow hands back an error that tests false on
 * success, while assets().Get throws DataError; ExpectNamed judges the text from either route.
 * Fixed cases read from kFaults, and generated ones write into a TempDataDir and then build a
 * World on its path. One test starts the game binary as a child process to check its exit status
 * and output, and the last one loads an accepted scene and checks that it can be played and
 * destroyed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "game/mission.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "support/temp_data_dir.hpp"

// Faults found by feeding the loader mutated data: each is a fixture under tests/data/faults/, refused
// with one line that names the file, the object and the field.
namespace {

namespace fs = std::filesystem;

const fs::path kFaults = fs::path(EVAC_TEST_DATA_DIR) / "faults";

// One refused scene and the parts its message must contain. ExpectNamed skips its check for an
// empty object or field, so "" here means "not checked", not "must be absent".
struct Fault {
    const char* scene;
    const char* file;
    const char* object;  // "" when the fault is in the file as a whole
    const char* field;
    const char* says;  // part of the message
};

// A line feed is below 0x20, so passing this also proves that the text is a single line. The cast
// matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would be negative there and
// wrongly count as control characters.
bool Printable(const std::string& line) {
    for (const char ch : line)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return false;
    return true;
}

// Uses EXPECT rather than ASSERT throughout, so one bad message reports each part that is wrong.
// The order of object and field within the line is not checked.
void ExpectNamed(const std::string& line, const std::string& file, const std::string& object,
                 const std::string& field, const std::string& says) {
    // Searching backwards from position 0 can match only at the start, so the file name has to
    // open the line.
    EXPECT_EQ(line.rfind(file + ":", 0), 0u) << line;
    if (!object.empty()) {
        EXPECT_NE(line.find("object '" + object + "'"), std::string::npos) << line;
    }
    if (!field.empty()) {
        EXPECT_NE(line.find("field '" + field + "'"), std::string::npos) << line;
    }
    EXPECT_NE(line.find(says), std::string::npos) << line;
    EXPECT_TRUE(Printable(line)) << line;
}

class DataFaults : public ::testing::TestWithParam<Fault> {};

// The World is built without the standard systems: the refusal has to come from loading alone,
// before any step is run.
TEST_P(DataFaults, AreRefusedWithOneLineNamingFileObjectAndField) {
    const Fault& f = GetParam();
    platform::World world(kFaults);
    const auto error = world.LoadSceneNow(f.scene);
    ASSERT_TRUE(error) << f.scene << " was accepted";
    ExpectNamed(error->what(), f.file, f.object, f.field, f.says);
}

// The scene name doubles as the test name, so it must be unique and made of letters, digits and
// underscores. The file is the one that holds the fault, which for sprite_rect is the sprite index
// and not the scene. In control_bytes the doubled backslashes mean that the message shows the
// bytes as readable text such as \x1b. For integer_wraps the message must quote 4294967296, which
// is 2^32 and would become 0 if cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, DataFaults,
    ::testing::Values(
        Fault{"position_infinite", "data/scenes/position_infinite.json", "Far", "position",
              "from -100000 to 100000"},
        Fault{"position_int_max", "data/scenes/position_int_max.json", "High", "position", "2147483647"},
        Fault{"offset_huge", "data/scenes/offset_huge.json", "Box", "BoxCollider2D.offset", "1.8e+19"},
        Fault{"size_huge", "data/scenes/size_huge.json", "Box", "BoxCollider2D.size", "from 0 to 10000"},
        Fault{"size_negative", "data/scenes/size_negative.json", "Box", "BoxCollider2D.size",
              "from 0 to 10000"},
        Fault{"component_layer", "data/scenes/component_layer.json", "Zombie", "ZombieController.inAirLayer",
              "from 0 to 31"},
        Fault{"soldier_layer", "data/scenes/soldier_layer.json", "Soldier", "MyPlayerController.playerInAir",
              "from 0 to 31"},
        Fault{"object_layer", "data/scenes/object_layer.json", "Thing", "layer", "0-31"},
        Fault{"object_layer_wraps", "data/scenes/object_layer_wraps.json", "Thing", "layer", "0-31"},
        Fault{"pool_count", "data/scenes/pool_count.json", "Pool", "PoolObject.poolCount", "from 0 to 1000"},
        Fault{"integer_wraps", "data/scenes/integer_wraps.json", "Picture", "SpriteRenderer.sortingOrder",
              "4294967296"},
        Fault{"rotation_huge", "data/scenes/rotation_huge.json", "Spun", "rotation", "1e+300"},
        Fault{"scale_huge", "data/scenes/scale_huge.json", "Big", "scale", "from -1000 to 1000"},
        Fault{"scale_nested", "data/scenes/scale_nested.json", "Outer/Inner", "scale", "in the world"},
        Fault{"offset_nested", "data/scenes/offset_nested.json", "Outer/Inner", "position", "in the world"},
        Fault{"template_nul", "data/scenes/template_nul.json", "", "template", "not a valid template name"},
        Fault{"template_nul_suffix", "data/scenes/template_nul_suffix.json", "", "template",
              "a name with a control character"},
        Fault{"control_bytes", "data/scenes/control_bytes.json", "Evil\\x1b[31m\\x0d\\x0a", "name",
              "control character"},
        Fault{"text_nul", "data/scenes/text_nul.json", "Tagged", "tag", "control character"},
        Fault{"color_range", "data/scenes/color_range.json", "Picture", "SpriteRenderer.color",
              "from 0 to 1"},
        Fault{"sprite_rect", "data/sprites/index.json", "bad_rect", "sprites.bad_rect.rect",
              "whole pixel numbers"}),
    [](const auto& info) { return std::string(info.param.scene); });

// Get reports by throwing, so this cannot share the parameterised test. The number 1e+39 is above
// the largest float, about 3.4e38. FAIL returns from the test instead of throwing, so the catch
// below does not swallow it.
TEST(DataFaults, ADataAssetNumberOutOfRangeNamesTheAssetFile) {
    platform::World world(kFaults);
    try {
        world.assets().Get<Mission>("delay_huge");
        FAIL() << "accepted";
    } catch (const platform::DataError& e) {
        ExpectNamed(e.what(), "data/missions/delay_huge.json", "Mission delay_huge", "minEnemySpawnDelay",
                    "1e+39");
    }
}

// Objects nested through "children", `depth` deep.
std::string Nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += R"({"name":"n","children":[)";
        close += "]}";
    }
    // Nested(1) gives {"objects":[{"name":"n","children":[{}]}]}: the empty innermost object sits
    // one level below the named ones, so Nested(40) is a chain of 41 objects.
    return R"({"objects":[)" + open + "{}" + close + "]}";
}

// Two limits are tried. At 10000 levels the refusal names only the file; 40 levels get past that
// check and meet the limit of 32 on objects, whose message can name the field and the object's
// path.
TEST(DataFaults, DeepNestingIsRefusedWithoutOverflowingTheStack) {
    TempDataDir data;
    data.Write("scenes/deep.json", Nested(10000));
    data.Write("scenes/forty.json", Nested(40));
    platform::World world(data.path());
    auto deep = world.LoadSceneNow("deep");
    ASSERT_TRUE(deep);
    ExpectNamed(deep->what(), "data/scenes/deep.json", "", "", "nested deeper than");
    auto forty = world.LoadSceneNow("forty");
    ASSERT_TRUE(forty);
    ExpectNamed(forty->what(), "data/scenes/forty.json", "", "children", "nest deeper than 32 levels");
    // The path repeats "n/" for many levels, so only its beginning is matched; ExpectNamed would
    // want the whole path up to the closing quote.
    EXPECT_NE(std::string(forty->what()).find("object 'n/n/n/"), std::string::npos) << forty->what();
}

TEST(DataFaults, TemplatesNestingTooDeepAreRefused) {
    TempDataDir data;
    for (int i = 0; i < 20; ++i)
        data.Write(
            "templates/t" + std::to_string(i) + ".json",
            R"({"object":{"name":"x","children":[{"template":"t)" + std::to_string(i + 1) + R"("}]}})");
    // Ends the chain t0 to t20, 21 templates deep, so the refusal can be due neither to a missing
    // template nor to a cycle.
    data.Write("templates/t20.json", R"({"object":{"name":"end"}})");
    data.Write("scenes/s.json", R"({"objects":[{"template":"t0"}]})");
    platform::World world(data.path());
    auto error = world.LoadSceneNow("s");
    ASSERT_TRUE(error);
    EXPECT_NE(std::string(error->what()).find("templates nest deeper than 16"), std::string::npos)
        << error->what();
}

TEST(DataFaults, FoldersLinksOutAndNamesWithNulAreNeverRead) {
    TempDataDir outside;
    // A well-formed scene, so the link to it can be refused only for where it leads.
    outside.Write("secret.json", R"({"objects":[{"name":"stolen"}]})");
    TempDataDir data;
    fs::create_directories(data.path() / "scenes" / "folder.json");
    fs::create_directories(data.path() / "templates" / ".json");
    fs::create_symlink(outside.path() / "secret.json", data.path() / "scenes" / "link.json");
    data.Write("scenes/inner.json", R"({"objects":[{"name":"fine"}]})");
    fs::create_symlink(data.path() / "scenes" / "inner.json", data.path() / "scenes" / "alias.json");
    // This device yields zero bytes without end, so a loader that read it before checking the file
    // type would not finish.
    fs::create_symlink("/dev/zero", data.path() / "scenes" / "device.json");
    platform::World world(data.path());

    auto folder = world.LoadSceneNow("folder");
    ASSERT_TRUE(folder);
    ExpectNamed(folder->what(), "data/scenes/folder.json", "", "", "a folder, not a file");
    auto link = world.LoadSceneNow("link");
    ASSERT_TRUE(link);
    ExpectNamed(link->what(), "data/scenes/link.json", "", "", "outside the data folder");
    auto device = world.LoadSceneNow("device");
    ASSERT_TRUE(device);
    ExpectNamed(device->what(), "data/scenes/device.json", "", "", "not a regular file");
    EXPECT_FALSE(world.LoadSceneNow("alias")) << "a link that stays inside the data folder is fine";
    // The explicit length of 2 keeps the NUL in the name; built from the bare literal, the string
    // would stop after "0".
    auto nul = world.LoadSceneNow(std::string("0\0", 2));
    ASSERT_TRUE(nul);
    EXPECT_NE(std::string(nul->what()).find("not a valid scene name"), std::string::npos);
    EXPECT_TRUE(Printable(nul->what()));
}

TEST(DataFaults, TheGameExitsWithStatusTwoAndOneLine) {
    TempDataDir store;
    // Standard error is joined to standard output because popen reads only the latter, so the
    // one-line check covers both streams.
    const std::string command = std::string(EVAC_BINARY) + " --headless --frames 2 --data " +
                                kFaults.string() + " --scene control_bytes --store " +
                                (store.path() / "s.json").string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buffer{};
    // Reads to the end of the output before pclose, so the child cannot block on a full pipe.
    // Lines longer than the buffer arrive in pieces and are joined again here.
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        out += buffer.data();
    const int raw = ::pclose(pipe);
    // pclose returns a wait status, not the exit code; WEXITSTATUS means something only after a
    // normal exit.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2) << out;
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line: " << out;
    // Drops what the program prints before ": data" and the final newline, which Printable would
    // refuse. For "x: data/a\n" the mark is at 1 and the size is 10, so substr(7, 2) gives "/a",
    // and the "data" in front makes it "data/a".
    ExpectNamed("data" + out.substr(out.find(": data") + 6, out.size() - out.find(": data") - 7),
                "data/scenes/control_bytes.json", "Evil\\x1b[31m\\x0d\\x0a", "name", "control character");
}

}  // namespace

namespace {

TEST(DataFaults, AnOversizedFileIsRefusedUnparsed) {
    TempDataDir data;
    // The padding is 17 * 2^20 = 17825792 spaces, above 16 MB, and is legal JSON whitespace: only
    // the size can be the reason for the refusal.
    data.Write("scenes/big.json", R"({"objects":[)" + std::string(17u << 20, ' ') + "]}");
    platform::World world(data.path());
    auto error = world.LoadSceneNow("big");
    ASSERT_TRUE(error);
    EXPECT_EQ(std::string(error->what()), "data/scenes/big.json: a file larger than 16 MB");
}

}  // namespace

namespace {

// The inner block destroys the World before SUCCEED, so a crash while stepping, deactivating or
// tearing down ends the run instead of passing.
TEST(DataFaults, TinyShapesFarFromTheirBodyPlayAndGo) {
    {
        platform::World world(kFaults);
        platform::InstallStandardSystems(world);
        ASSERT_FALSE(world.LoadSceneNow("tiny_far_shapes"));
        for (int i = 0; i < 30; ++i)
            world.Step(1.0f / 60.0f);
        auto* capsule = world.FindByName("Crash capsule");
        ASSERT_NE(capsule, nullptr);
        capsule->SetActive(false);  // its fixtures go one by one
        // One more step after the deactivation, so that the simulation also runs with the capsule
        // gone.
        world.Step(1.0f / 60.0f);
    }
    SUCCEED() << "and the world is torn down";
}

}  // namespace

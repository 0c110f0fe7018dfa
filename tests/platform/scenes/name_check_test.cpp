#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/world.hpp"
#include "support/temp_data_dir.hpp"

// A name the data calls, an operation of a control or of an animation event, or a template, resolves as
// the file loads: one misspelt letter in the shipped data refuses the scene with one line naming the
// file, the object and the field, instead of a silent no-op when the control or the event first fires.
namespace {

namespace fs = std::filesystem;

struct Typo {
    const char* name;
    const char* file;  // under data/, where the typo is planted
    const char* right;
    const char* wrong;
    const char* scene;  // loaded with the typo
    const char* says;   // file, object and field as the one line names them
};

// The shipped data copied, with `typo` planted once.
void PlantInACopy(const TempDataDir& data, const Typo& typo) {
    const fs::path shipped(EVAC_SOURCE_DATA_DIR);
    fs::copy(shipped, data.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ifstream in(shipped / typo.file);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const std::size_t at = s.find(typo.right);
    ASSERT_NE(at, std::string::npos) << typo.right << " is not in " << typo.file;
    s.replace(at, std::string(typo.right).size(), typo.wrong);
    data.Write(typo.file, s);
}

class PlantedTypo : public ::testing::TestWithParam<Typo> {};

TEST_P(PlantedTypo, RefusesTheSceneWithOneLineNamingFileObjectAndField) {
    const Typo& typo = GetParam();
    {
        platform::World world{fs::path(EVAC_SOURCE_DATA_DIR)};
        ASSERT_FALSE(world.LoadSceneNow(typo.scene)) << "the shipped " << typo.scene << " loads";
    }
    TempDataDir data;
    PlantInACopy(data, typo);
    platform::World world(data.path());
    const auto error = world.LoadSceneNow(typo.scene);
    ASSERT_TRUE(error) << typo.wrong << " was accepted";
    const std::string line = error->what();
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_NE(line.find(typo.says), std::string::npos) << line;
    const std::string wrong(typo.wrong);
    EXPECT_NE(line.find(wrong.substr(1, wrong.size() - 2)), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    ShippedData, PlantedTypo,
    ::testing::Values(
        // A zombie's bite is an animation event of its animator asset, answered by its body's component.
        Typo{"AnimationEvent", "animators/zombie_walker.json", "\"CheckAttackState\"", "\"CheckAtackState\"",
             "ZombieTest", "data/templates/zombie_walker.json: object 'zombie_walker/"},
        // A menu button calls its menu's operation by name.
        Typo{"ButtonOperation", "scenes/MainMenu.json", "\"StartNewGame\"", "\"StartNewGme\"", "MainMenu",
             "data/scenes/MainMenu.json: object '"},
        // A pool names the template it copies.
        Typo{"TemplateName", "scenes/ZombieTest.json", "\"blood1\"", "\"blod1\"", "ZombieTest",
             "data/scenes/ZombieTest.json: object '"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

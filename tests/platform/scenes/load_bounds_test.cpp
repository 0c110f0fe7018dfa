// A scene is bounded in what it makes: a file that would make more than the limit is refused with one
// line before anything of it is built, however small the file is.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/scene_build.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using nlohmann::json;

// The name must stay "S", since Load asks for that scene.
void WriteScene(const TempDataDir& dir, const json& scene) {
    dir.Write("scenes/S.json", scene.dump());
}

// Loads scene "S"; the error's text, or "" when it loaded. The load must be quick either way.
std::string Load(const TempDataDir& dir) {
    platform::World world(dir.path());
    // The clock starts once the World exists, so only the load is timed. It is a steady clock, so
    // changes to the system time do not affect the result.
    const auto start = std::chrono::steady_clock::now();
    const auto error = world.LoadSceneNow("S");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Checked only after the load has returned, so it reports a slow load but cannot interrupt
    // one. Being non-fatal, it still lets the caller examine the error text.
    EXPECT_LT(seconds, 30.0) << "a load that takes this long is the fault itself";
    return error ? error->what() : "";
}

TEST(LoadBounds, TemplatesThatCopyEachOtherTenfoldAreRefused) {
    TempDataDir dir;
    // Eight small files that would make 10^7 objects.
    for (int i = 0; i < 8; ++i) {
        json object = {{"name", "leaf"}};
        // nest0 to nest6 each hold ten copies of the next template and nest7 is a single leaf. The
        // chain is 8 templates deep, so it is the number of objects that grows too large, not the
        // depth.
        if (i < 7) {
            object = {{"name", "t" + std::to_string(i)}, {"children", json::array()}};
            for (int k = 0; k < 10; ++k)
                object["children"].push_back({{"template", "nest" + std::to_string(i + 1)}});
        }
        dir.Write("templates/nest" + std::to_string(i) + ".json",
                  json{{"version", 1}, {"object", object}}.dump());
    }
    WriteScene(dir, {{"version", 1}, {"objects", {{{"template", "nest0"}}}}});
    const std::string error = Load(dir);
    // Any of the eight files may be the one named, so only the common start of their paths is
    // matched.
    EXPECT_NE(error.find("data/templates/nest"), std::string::npos) << error;
    EXPECT_NE(error.find("more than " + std::to_string(platform::kBuildObjectLimit) + " objects"),
              std::string::npos)
        << error;
}

TEST(LoadBounds, AFullMapOfOneCellObjectsIsRefusedAtItsRowAndColumn) {
    TempDataDir dir;
    std::string map;
    for (int r = 0; r < 512; ++r)
        map += std::string(4096, 'o') + "\n";
    dir.Write("maps/big.map", map);
    WriteScene(dir, {{"version", 1},
                     {"objects", json::array()},
                     {"map", {{"file", "big"}, {"legend", {{"o", {{"object", {{"name", "Dot"}}}}}}}}}});
    const std::string error = Load(dir);
    // Without merging, each cell is one object. Four full rows make 4 * 4096 = 16384, and 3617
    // more make 20001: the refusal comes at that cell, long before the drawing's 2097152 cells are
    // used up.
    EXPECT_EQ(error.rfind("data/maps/big.map: row 5, column 3617: 'o': the drawing makes more than", 0), 0u)
        << error;
}

// 10 rows of 1000 make 10000 objects, half of the 20000 that the test above gets through before
// its refusal.
TEST(LoadBounds, AMapJustWithinTheLimitLoads) {
    TempDataDir dir;
    std::string map;
    for (int r = 0; r < 10; ++r)
        map += std::string(1000, 'o') + "\n";
    dir.Write("maps/many.map", map);
    WriteScene(dir, {{"version", 1},
                     {"objects", json::array()},
                     {"map", {{"file", "many"}, {"legend", {{"o", {{"object", {{"name", "Dot"}}}}}}}}}});
    EXPECT_EQ(Load(dir), "");
}

// Seven objects with 10000 components each make 70000 components, so the count of objects stays
// tiny and only the limit on components can refuse the scene.
TEST(LoadBounds, ObjectsWithThousandsOfComponentsAreRefused) {
    TempDataDir dir;
    json components = json::array();
    for (int i = 0; i < 10000; ++i)
        components.push_back({{"type", "RectTransform"}});
    json objects = json::array();
    for (int i = 0; i < 7; ++i)
        objects.push_back({{"name", "Crowded"}, {"components", components}});
    WriteScene(dir, {{"version", 1}, {"objects", objects}});
    const std::string error = Load(dir);
    EXPECT_NE(error.find("more than " + std::to_string(platform::kBuildComponentLimit) + " components"),
              std::string::npos)
        << error;
}

}  // namespace

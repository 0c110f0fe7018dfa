// Levels drawn in Tiled: a small one painted in Tiled from an empty map (a floor, the soldier, one sample,
// the helicopter and its mission, tests/data/tiled/drawn) is a level like any other, and a table of broken
// maps, each one fault over it, is refused with one line naming the file, the layer, the tile or object
// and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "level/level_check.hpp"
#include "support/data_overlay.hpp"
#include "support/run_game.hpp"
#include "support/temp_data_dir.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kTiled = fs::path(EVAC_TEST_DATA_DIR) / "tiled";

// The shipped data with level 1's scene drawn by data/maps/drawn.tmj, and the overlays over it.
void DrawnLevel(const TempDataDir& dir, std::initializer_list<fs::path> overlays) {
    OverlayShippedData(dir, overlays);
    std::ifstream in(fs::path(EVAC_SOURCE_DATA_DIR) / "scenes" / "0.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    scene["map"] = {{"tiled", "drawn"}};
    fs::remove(dir.path() / "scenes" / "0.json");
    dir.Write("scenes/0.json", scene.dump(1));
}

TEST(TiledLevel, MadeFromAnEmptyMapLoadsPassesTheCheckerAndIsWonByTheBuiltInPlayer) {
    TempDataDir dir, elsewhere;  // progress is never written among the game's data
    DrawnLevel(dir, {kTiled / "drawn"});
    const LevelCheck check = CheckLevel(dir.path(), "0");
    ASSERT_TRUE(check.passed()) << (check.faults.empty() ? "" : check.faults[0]);
    ASSERT_EQ(check.routes.size(), 2u);  // the sample, the helicopter
    EXPECT_EQ(check.routes[0].rfind("data/maps/drawn.tmj: tile (32, 18): sample", 0), 0u) << check.routes[0];

    for (const int seed : {1, 2, 3}) {
        const GameRun run = RunGame("--headless --scene 0 --autoplay --seconds 300 --seed " +
                                    std::to_string(seed) + " --data " + dir.path().string() + " --store " +
                                    (elsewhere.path() / "store.json").string() + " --trace -");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("\"event\":\"level_won\""), std::string::npos) << "seed " << seed;
    }
}

struct Broken {
    const char* fixture;
    const char* line;  // the one line on standard error, after "evac: "
};

class BrokenTiledMaps : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenTiledMaps, AreRefusedWithOneLineNamingWhere) {
    const Broken& b = GetParam();
    TempDataDir dir, elsewhere;
    DrawnLevel(dir, {kTiled / "drawn", kTiled / b.fixture});
    const GameRun run = RunGame("--headless --scene 0 --frames 2 --data " + dir.path().string() +
                                " --store " + (elsewhere.path() / "store.json").string());
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.errLines().size(), 1u) << run.err;
    EXPECT_EQ(run.errLines()[0], std::string("evac: data/maps/drawn.tmj: ") + b.line);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenTiledMaps,
    ::testing::Values(
        Broken{
            "unknown_class",
            "layer 'Things', object 'Odd one' (id 2) at (520, 304), field 'class': 'unicorn' is no class of "
            "object in the legend 'city'"},
        Broken{"wrong_property_type",
               "layer 'Things', object of class 'soldier' (id 1) at (296, 304), field "
               "'MyPlayerController.health': expected a whole number"},
        Broken{
            "tile_no_meaning",
            "layer 'Level', tile (30, 10), field 'kind': tile 0 of tileset 'scribbles' (data/maps/drawn.tmj) "
            "has no 'kind' property: it means nothing to the game"},
        Broken{"unknown_kind",
               "layer 'Level', tile (40, 18), field 'kind': 'lava' is no kind of tile in the legend 'city'"},
        Broken{
            "object_outside",
            "layer 'Things', object of class 'helicopter' (id 3) at (1400, 304), field 'x': the object lies "
            "outside the map (0...1280, 0...544 pixels)"},
        Broken{"missing_tileset", "field 'tilesets': tileset data/maps/tiles/gone.tsj does not exist"},
        Broken{
            "no_theme",
            "field 'theme': the map property is missing: it names the map's theme, the shared legend (city, "
            "outskirts, lab)"},
        Broken{"compressed_layer",
               "layer 'Level', field 'compression': a compressed layer is not read: set the map's tile layer "
               "format to CSV"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.fixture); });

}  // namespace

/*
 * Checks how a text drawing and a JSON legend become scene objects. The first tests stay in
 * memory: Expand reads the drawing and expands it into a JSON array, and FaultOf turns a refusal
 * into text for exact comparison. The later ones write maps, legends and scenes to a TempDataDir
 * and load them through a World. Rows and columns in names and messages count from 1 at the top
 * left, while world y grows upwards from the bottom row.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/level_map.hpp"
#include "support/recorder.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using nlohmann::json;
using platform::ExpandLevelMap;
using platform::ReadLevelMap;

// The two paths are labels for messages, as the drawing itself is passed as text: faults in the
// drawing name the map, and faults in the description name the scene.
json Expand(const std::string& drawing, const json& description) {
    return ExpandLevelMap(ReadLevelMap(drawing, "data/maps/m.map"), description, "data/scenes/s.json");
}

// An accepted drawing gives "no fault", which matches none of the expected messages and so fails
// the comparison. Exceptions other than DataError pass through and fail the test.
std::string FaultOf(const std::string& drawing, const json& description) {
    try {
        Expand(drawing, description);
    } catch (const platform::DataError& e) {
        return e.what();
    }
    return "no fault";
}

TEST(LevelMap, RunsOfTilesBecomeOneObjectSizedToTheRun) {
    // Three rows: a ledge of 3 over a floor of 6; merged runs so nothing snags on tile seams.
    const json description = {
        {"cell", 0.5},
        {"origin", {-1, 0}},
        {"legend",
         {{"#",
           {{"merge", "rows"},
            {"object",
             {{"name", "Floor"},
              {"components",
               json::array({{{"type", "BoxCollider2D"}, {"size", {"@width", "@height-0.1"}}}})}}}}}}}};
    // The rows differ in length and the middle one is empty, yet it still counts towards the
    // height. The final newline adds no fourth row.
    const json out = Expand("  ###\n\n######\n", description);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]["name"], "Floor (1:3)");
    // Top ledge: columns 3..5 (x from -1 + 1.0 to -1 + 2.5), row 1 of 3 (y from 1.0 to 1.5).
    EXPECT_FLOAT_EQ(out[0]["position"][0].get<float>(), 0.75f);
    // Positions are the centre of the run: (1.0 + 1.5) / 2 = 1.25.
    EXPECT_FLOAT_EQ(out[0]["position"][1].get<float>(), 1.25f);
    EXPECT_FLOAT_EQ(out[0]["components"][0]["size"][0].get<float>(), 1.5f);
    // "@height-0.1" is worked out in world units, after the cell size is applied: 0.5 - 0.1 = 0.4.
    EXPECT_FLOAT_EQ(out[0]["components"][0]["size"][1].get<float>(), 0.4f);
    EXPECT_EQ(out[1]["name"], "Floor (3:1)");
    // Six cells of 0.5 reach from x = -1 to 2, so the centre is 0.5 and the width 3.
    EXPECT_FLOAT_EQ(out[1]["position"][0].get<float>(), 0.5f);
    EXPECT_FLOAT_EQ(out[1]["position"][1].get<float>(), 0.25f);
    EXPECT_FLOAT_EQ(out[1]["components"][0]["size"][0].get<float>(), 3.0f);
}

TEST(LevelMap, MergeModesCoverTheDrawingOnce) {
    struct Case {
        const char* merge;
        std::size_t objects;
        float firstWidth, firstHeight;
    };
    // The drawing is 2 cells wide and 3 high. "none" gives 6 single cells, "rows" 3 strips of 2 x
    // 1, "columns" 2 strips of 1 x 3 and "rects" one block of 2 x 3. No cell size is given, and
    // the expected sizes rely on it being 1.
    const Case cases[] = {{"none", 6, 1, 1}, {"rows", 3, 2, 1}, {"columns", 2, 1, 3}, {"rects", 1, 2, 3}};
    for (const auto& c : cases) {
        const json description = {
            {"legend",
             {{"W",
               {{"merge", c.merge}, {"object", {{"name", "Wall"}, {"scale", {"@width", "@height", 1}}}}}}}}};
        const json out = Expand("WW\nWW\nWW\n", description);
        ASSERT_EQ(out.size(), c.objects) << c.merge;
        EXPECT_FLOAT_EQ(out[0]["scale"][0].get<float>(), c.firstWidth) << c.merge;
        EXPECT_FLOAT_EQ(out[0]["scale"][1].get<float>(), c.firstHeight) << c.merge;
    }
}

TEST(LevelMap, PlacedObjectsStandOnTheirCellAndKeepTheirOffsetAndId) {
    const json description = {
        {"cell", 2},
        {"legend",
         {{"S", {{"anchor", "bottom"}, {"object", {{"template", "soldier"}, {"id", "player"}}}}},
          {"z", {{"object", {{"template", "zombie"}, {"position", {0, 0.5, 3}}}}}}}}};
    // With cells of 2 units the S covers x 0 to 2, and the two z, in columns 3 and 5, cover 4 to 6
    // and 8 to 10. The spaces count as columns.
    const json out = Expand("S z z\n", description);
    ASSERT_EQ(out.size(), 3u);
    // Legend order is alphabetical (S before z); each entry's blocks in reading order.
    EXPECT_EQ(out[0]["name"], "soldier");
    // S is drawn once, so its name needs no "(row:column)" ending and its id stays unique. The
    // repeated z below do get the ending.
    EXPECT_EQ(out[0]["id"], "player");
    // The bottom anchor puts y at the cell's lower edge, 0, instead of its centre, 1.
    EXPECT_EQ(out[0]["position"], json::array({1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(out[1]["name"], "zombie (1:3)");
    // The entry's own position is added to the cell's centre: x = 5 + 0, y = 1 + 0.5, and z = 3 is
    // kept.
    EXPECT_EQ(out[1]["position"], json::array({5.0f, 1.5f, 3.0f}));
    EXPECT_EQ(out[2]["name"], "zombie (1:5)");
}

TEST(LevelMap, FaultsNameTheMapTheRowAndTheColumn) {
    const json legend = {{"legend", {{"#", "ground"}}}};
    struct Case {
        const char* drawing;
        json description;
        const char* expected;
    };
    // Each drawing has one fault, so the expected text does not depend on which check runs first.
    // Leading spaces count, which puts the x of the first case in column 3. A repeated id is
    // blamed on the second place it is drawn, column 4, and a bad "@" expression on the cell being
    // expanded, although it is written in the legend. An empty map has no position to name.
    const Case cases[] = {
        {"##\n #x\n", legend,
         "data/maps/m.map: row 2, column 3: 'x' is not in the legend of data/scenes/s.json"},
        {"#\t#\n", legend, "data/maps/m.map: row 1, column 2: a tab (use spaces)"},
        {"#\n\x01", legend, "data/maps/m.map: row 2, column 1: not a printable ASCII character"},
        {"\n\n", legend, "data/maps/m.map: the map draws nothing"},
        {"#  #\n",
         {{"legend", {{"#", {{"object", {{"template", "door"}, {"id", "door"}}}}}}}},
         "data/maps/m.map: row 1, column 4: '#' carries an id, so it may be drawn only once"},
        {"#\n",
         {{"legend", {{"#", {{"object", {{"size", {"@width/2"}}}}}}}}},
         "data/maps/m.map: row 1, column 1: '#': \"@width/2\" is not @width or @height with +N, -N or *N"},
        {"#\n",
         {{"legend", {{"#", {{"merge", "diagonal"}, {"object", json::object()}}}}}},
         "data/scenes/s.json: object 'map': field 'legend.#.merge': expected \"none\", \"rows\", \"columns\" "
         "or "
         "\"rects\""},
        {"#\n",
         {{"legend", {{"##", "ground"}}}},
         "data/scenes/s.json: object 'map': field 'legend.##': a legend key is one printable character other "
         "than '.' and space"},
        {"#\n",
         {{"legend", {{"#", {{"merge", "rows"}}}}}},
         "data/scenes/s.json: object 'map': field 'legend.#': a legend entry needs \"object\" or "
         "\"objects\""},
        {"#\n",
         {{"cell", 0}, {"legend", legend["legend"]}},
         "data/scenes/s.json: object 'map': field 'cell': expected a cell size above 0 and up to 100"},
        {"#\n",
         {{"origin", {1e30, 0}}, {"legend", legend["legend"]}},
         "data/scenes/s.json: object 'map': field 'origin': expected a finite number within 100000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FaultOf(c.drawing, c.description), c.expected) << c.drawing;
}

TEST(LevelMap, ASceneDrawnInAMapFileLoadsLikeOneWrittenOut) {
    TempDataDir data;
    data.Write("templates/t.json",
               R"({"object":{"name":"t","components":[{"type":"Recorder","counter":1}]}})");
    // The blank first line is row 1, so the t's are in row 2, columns 2 and 5, and the ground is
    // row 3.
    data.Write("maps/m.map", "\n t  t\n####\n");
    data.Write("scenes/s.json", R"({"objects":[{"name":"hand-written"}],
        "map":{"file":"m","cell":1,"legend":{
          "t":{"object":{"template":"t","override":{"Recorder":{"label":"placed"}}}},
          "#":{"merge":"rows","object":{"name":"Ground","tag":"Ground","scale":["@width",1,1]}}}}})");
    platform::World world(data.path());
    ASSERT_FALSE(world.LoadSceneNow("s"));
    ASSERT_NE(world.FindByName("hand-written"), nullptr);
    auto* ground = world.FindByName("Ground");
    ASSERT_NE(ground, nullptr);
    // Four merged cells from x = 0 to 4 have their centre at 2. The ground is the only run of its
    // entry, so it is found by its plain name.
    EXPECT_FLOAT_EQ(ground->transform().position().x, 2.0f);
    EXPECT_FLOAT_EQ(ground->transform().position().y, 0.5f);
    auto* t = world.FindByName("t (2:5)");
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->transform().position().x, 4.5f);
    // The legend's override has to reach the component that the template brings along.
    EXPECT_EQ(t->GetComponent<Recorder>()->label, "placed");
}

TEST(LevelMap, ASceneWithABadMapIsRefusedWithTheMapsFault) {
    TempDataDir data;
    data.Write("maps/m.map", "#?\n");
    data.Write("scenes/s.json",
               R"({"objects":[],"map":{"file":"m","legend":{"#":{"object":{"name":"g"}}}}})");
    data.Write("scenes/gone.json", R"({"objects":[],"map":{"file":"nothere","legend":{}}})");
    data.Write("scenes/outside.json", R"({"objects":[],"map":{"file":"../scenes/s","legend":{}}})");
    platform::World world(data.path());
    // Taken before the first load so that the refusal can be shown to leave no objects behind. The
    // same World then serves the next two loads.
    const std::size_t before = world.objectCount();
    auto error = world.LoadSceneNow("s");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(std::string(error->what()),
              "data/maps/m.map: row 1, column 2: '?' is not in the legend of data/scenes/s.json");
    EXPECT_EQ(world.objectCount(), before);
    error = world.LoadSceneNow("gone");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(
        std::string(error->what()),
        "data/scenes/gone.json: object 'map': field 'file': refers to data/maps/nothere.map, which does "
        "not exist");
    error = world.LoadSceneNow("outside");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(std::string(error->what()),
              "data/scenes/outside.json: object 'map': field 'file': expected the plain name of a file in "
              "data/maps");
}

// The shared theme supplies both symbols and the scene redefines only "t", so "#" must still come
// from the theme while ThemeThing must not appear. The drawing is given inline as "rows" instead
// of in a map file.
TEST(LevelMap, SharedLegendsComeFirstAndTheScenesOwnEntriesReplaceTheirs) {
    TempDataDir data;
    data.Write("maps/legends/theme.json", R"({"legend":{"#":{"merge":"rows","object":{"name":"ThemeGround"}},
        "t":{"object":{"name":"ThemeThing"}}}})");
    data.Write("maps/legends/broken.json", R"({"legend":{"#":{"merge":"sideways","object":{}}}})");
    data.Write("scenes/s.json", R"({"objects":[],"map":{"rows":["t  #"],"legends":["theme"],
        "legend":{"t":{"object":{"name":"OwnThing"}}}}})");
    data.Write("scenes/bad.json", R"({"objects":[],"map":{"rows":["#"],"legends":["broken"]}})");
    data.Write("scenes/gone.json", R"({"objects":[],"map":{"rows":["#"],"legends":["nope"]}})");
    platform::World world(data.path());
    ASSERT_FALSE(world.LoadSceneNow("s"));
    EXPECT_NE(world.FindByName("ThemeGround"), nullptr);
    EXPECT_NE(world.FindByName("OwnThing"), nullptr);
    EXPECT_EQ(world.FindByName("ThemeThing"), nullptr);
    // A fault inside a shared legend names that legend's file, so the message has no "object
    // 'map'" part. A legend that does not exist is blamed on the scene that lists it, as the next
    // load shows.
    auto error = world.LoadSceneNow("bad");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(
        std::string(error->what()),
        "data/maps/legends/broken.json: field 'legend.#.merge': expected \"none\", \"rows\", \"columns\" or "
        "\"rects\"");
    error = world.LoadSceneNow("gone");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(
        std::string(error->what()),
        "data/scenes/gone.json: object 'map': field 'legends': refers to data/maps/legends/nope.json, which "
        "does not exist");
}

}  // namespace

// A Tiled map read into the objects of a legend: layers of every format Tiled writes, objects of each
// shape, the properties that set fields, and the faults of a map that means nothing.
#include "platform/scenes/tiled_map.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/scenes/data_error.hpp"
#include "platform/scenes/level_map.hpp"

namespace {

using nlohmann::json;

// A 4 x 3 map of 16-pixel tiles, 0.5 units each, its bottom-left corner at (0, -1).
json Map(json layers, json tilesets = nullptr) {
    if (tilesets.is_null())
        tilesets = json::array(
            {{{"firstgid", 1},
              {"name", "kit"},
              {"tilecount", 2},
              {"tiles",
               {{{"id", 0}, {"properties", {{{"name", "kind"}, {"type", "string"}, {"value", "ground"}}}}},
                {{"id", 1}, {"properties", {{{"name", "kind"}, {"type", "string"}, {"value", "zone"}}}}}}}}});
    return {{"type", "map"},
            {"orientation", "orthogonal"},
            {"infinite", false},
            {"width", 4},
            {"height", 3},
            {"tilewidth", 16},
            {"tileheight", 16},
            {"properties",
             {{{"name", "cell"}, {"type", "float"}, {"value", 0.5}},
              {{"name", "originY"}, {"type", "float"}, {"value", -1}},
              {{"name", "theme"}, {"type", "string"}, {"value", "kit"}}}},
            {"tilesets", tilesets},
            {"layers", layers}};
}

json Tiles(json data, std::string name = "Level") {
    return {{"type", "tilelayer"}, {"name", name}, {"width", 4}, {"height", 3}, {"x", 0}, {"y", 0},
            {"data", data}};
}

json Things(json objects) {
    return {{"type", "objectgroup"}, {"name", "Things"}, {"objects", objects}};
}

json Point(int id, std::string kind, double x, double y, std::string name = "") {
    return {{"id", id}, {"name", name}, {"type", kind}, {"x", x}, {"y", y}, {"point", true}};
}

const json kLegend = {
    {"legend",
     {{"#", {{"tiled", "ground"}, {"merge", "rows"}, {"anchor", "top"}, {"object", {{"template", "floor"}}}}},
      {"z",
       {{"tiled", "zone"},
        {"merge", "rects"},
        {"object", {{"template", "zone"}, {"override", {{"Box", {{"size", {"@width", "@height"}}}}}}}}}},
      {"S", {{"tiled", "soldier"}, {"anchor", "bottom"}, {"object", {{"template", "soldier"}}}}},
      {"v", {{"tiled", "sample"}, {"anchor", "bottom"}, {"object", {{"template", "sample"}}}}}}}};

platform::TiledMap Read(const json& map) {
    return platform::ReadTiledMap(map.dump(), "data/maps/t.tmj",
                                  [](const std::string&) { return std::nullopt; });
}

json Expand(const json& map) {
    return platform::ExpandTiledMap(Read(map), json{{"tiled", "t"}}, "data/scenes/t.json",
                                    {{"data/maps/legends/kit.json", kLegend["legend"]}});
}

std::string FaultOf(const json& map) {
    try {
        Expand(map);
    } catch (const platform::DataError& e) {
        return e.what();
    }
    return "no fault";
}

TEST(TiledMap, LayersReadTheSameInEveryFormatTiledWrites) {
    // A floor along the bottom row: CSV, base64 (little-endian numbers), flipped tiles (the flags are
    // Tiled's, the tile the same), or in a group layer.
    const json csv = Expand(Map({Tiles({0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1})}));
    ASSERT_EQ(csv.size(), 1u);
    EXPECT_EQ(csv[0]["position"], json::array({1.0, -0.5, 0.0}));  // the top of the bottom row, its middle
    json base64 = Tiles("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABAAAAAQAAAAEAAAABAAAA");
    base64["encoding"] = "base64";
    EXPECT_EQ(Expand(Map({base64})), csv);
    EXPECT_EQ(Expand(Map({Tiles({0, 0, 0, 0, 0, 0, 0, 0, 0x80000001u, 1, 0x40000001u, 1})})), csv);
    const json group = {
        {"type", "group"}, {"name", "Ground"}, {"layers", {Tiles({0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1})}}};
    const json image = {{"type", "imagelayer"}, {"name", "Sketch"}, {"image", "sketch.png"}};
    EXPECT_EQ(Expand(Map({image, group})), csv);
}

TEST(TiledMap, ObjectsStandWhereTheirShapeSaysAndPropertiesSetFields) {
    json rect = {{"id", 3}, {"name", ""},  {"type", "zone"}, {"x", 16},
                 {"y", 0},  {"width", 32}, {"height", 16}};
    json tile = {{"id", 4}, {"name", "Vial"}, {"type", "sample"}, {"gid", 2},
                 {"x", 0},  {"y", 48},        {"width", 16},      {"height", 16}};
    json soldier = Point(1, "soldier", 8, 32);
    soldier["properties"] = {{{"name", "Health.points"}, {"type", "int"}, {"value", 40}},
                             {{"name", "Gun:Aim.spread"}, {"type", "string"}, {"value", "[1, 2]"}}};
    const json out = Expand(Map({Tiles(json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
                                 Things({soldier, Point(2, "sample", 56, 32), rect, tile})}));
    ASSERT_EQ(out.size(), 4u);  // in the legend's order: S, v, z
    // A point stands where it is; its properties set its template's fields.
    EXPECT_EQ(out[0]["name"], "soldier");
    EXPECT_EQ(out[0]["position"], json::array({0.25, -0.5, 0.0}));
    EXPECT_EQ(out[0]["override"]["Health"]["points"], 40);
    EXPECT_EQ(out[0]["override"]["Gun:Aim"]["spread"], json::array({1, 2}));
    // Samples in drawing order (top row first, then left to right); a tile object stands on its (x, y);
    // one named in Tiled keeps its name, an unnamed one is named by its cell.
    EXPECT_EQ(out[1]["name"], "sample (2:4)");
    EXPECT_EQ(out[1]["position"], json::array({1.75, -0.5, 0.0}));
    EXPECT_EQ(out[2]["name"], "Vial");
    EXPECT_EQ(out[2]["position"], json::array({0.25, -1.0, 0.0}));
    // A rectangle of a centred entry: its middle, and its size for @width and @height.
    EXPECT_EQ(out[3]["template"], "zone");
    EXPECT_EQ(out[3]["position"], json::array({1.0, 0.25, 0.0}));
    EXPECT_EQ(out[3]["override"]["Box"]["size"], json::array({1.0, 0.5}));
}

TEST(TiledMap, FaultsNameTheMapTheLayerAndTheTileOrObject) {
    const std::string t = "data/maps/t.tmj: ";
    json overlap = Map(
        {Tiles({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Tiles({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Over")});
    EXPECT_EQ(
        FaultOf(overlap),
        t + "layer 'Over', tile (0, 0): drawn over layer 'Level' there: a cell of the level holds one tile");
    EXPECT_EQ(FaultOf(Map({Tiles({0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0})})),
              t + "layer 'Level', tile (1, 2): tile number 9 belongs to no tileset of the map");
    EXPECT_EQ(FaultOf(Map({Tiles({0, 0, 0})})), t + "layer 'Level', field 'data': holds 3 tiles, the map 12");
    json turned = Point(1, "soldier", 8, 32);
    turned["rotation"] = 90;
    EXPECT_EQ(
        FaultOf(Map({Things({turned})})),
        t + "layer 'Things', object of class 'soldier' (id 1) at (8, 32), field 'rotation': a turned object "
            "is not read");
    EXPECT_EQ(
        FaultOf(Map({Things({Point(5, "", 8, 32, "Who")})})),
        t + "layer 'Things', object 'Who' (id 5) at (8, 32), field 'class': the object has no class: give "
            "it one of the kit's classes (soldier, sample, helicopter...)");
    json color = Point(1, "soldier", 8, 32);
    color["properties"] = {{{"name", "Sprite.tint"}, {"type", "color"}, {"value", "#ff00ff00"}}};
    EXPECT_EQ(
        FaultOf(Map({Things({color})})),
        t + "layer 'Things', object of class 'soldier' (id 1) at (8, 32), field 'property 'Sprite.tint'': a "
            "property of type color means nothing to the game (int, float, bool, string)");
    json plain = Point(1, "soldier", 8, 32);
    plain["properties"] = {{{"name", "health"}, {"type", "int"}, {"value", 3}}};
    EXPECT_NE(FaultOf(Map({Things({plain})})).find("field 'property 'health'': expected Component.field"),
              std::string::npos);
    json infinite = Map({});
    infinite["infinite"] = true;
    EXPECT_EQ(FaultOf(infinite),
              t + "field 'infinite': an infinite map is not read: untick Infinite in the map's properties");
    // Keys a map may leave out, given with the wrong kind of value (a hand edit), are named too.
    json textPoint = Point(1, "soldier", 8, 32);
    textPoint["point"] = "yes";
    EXPECT_EQ(
        FaultOf(Map({Things({textPoint})})),
        t + "layer 'Things', object of class 'soldier' (id 1) at (8, 32), field 'point': expected true or "
            "false");
    json textWidth = Tiles({0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1});
    textWidth["width"] = "4";
    EXPECT_EQ(FaultOf(Map({textWidth})), t + "layer 'Level', field 'width': expected a whole number");
    json numberedLayer = Things({});
    numberedLayer["name"] = 7;
    EXPECT_EQ(FaultOf(Map({numberedLayer})), t + "a layer, field 'name': expected text");
    json textInfinite = Map({});
    textInfinite["infinite"] = "no";
    EXPECT_EQ(FaultOf(textInfinite), t + "field 'infinite': expected true or false");
    // The nesting bound of every data file holds for maps too, before anything is parsed.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    try {
        platform::ReadTiledMap(deep, "data/maps/t.tmj", [](const std::string&) { return std::nullopt; });
        ADD_FAILURE() << "a map nested 300 deep was read";
    } catch (const platform::DataError& e) {
        EXPECT_EQ(std::string(e.what()), t + "nested deeper than 200 lists and objects");
    }
    json unknown = Map({});
    unknown["properties"].push_back({{"name", "music"}, {"type", "string"}, {"value", "loud"}});
    EXPECT_EQ(FaultOf(unknown),
              t + "field 'music': unknown map property (the game reads cell, originX, originY and theme)");
}

}  // namespace

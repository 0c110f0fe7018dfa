#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct TiledMap;

// A level drawn as rows of characters. The legend (in the scene file) says what each character makes;
// expansion turns the drawing into ordinary object descriptions, which the scene loader then builds as if
// they had been written out by hand.
//
// Row 1 is the top line of the drawing. A cell is `cell` world units square; `origin` is the world
// position of the bottom-left corner of the bottom row. ' ' and '.' are empty cells.
struct LevelMap {
    std::string label;              // "data/maps/NAME.map" (or the scene file for an inline drawing)
    std::vector<std::string> rows;  // top row first, padded to one width with ' '
};

// Splits the text of a map file into rows. Throws DataError naming `label`, the row and the column for a
// tab, a control byte or a byte outside printable ASCII.
LevelMap ReadLevelMap(const std::string& text, const std::string& label);

// A legend kept in its own file (data/maps/legends/NAME.json) and shared by the levels of a theme.
struct SharedLegend {
    std::string label;      // "data/maps/legends/NAME.json"
    nlohmann::json legend;  // the file's "legend" object
};

// Expands `map` through `description` (the scene's "map" object: "cell", "origin", "legend") into object
// descriptions. Faults in the drawing name the map's label, the row and the column; faults in the legend name
// `sceneLabel`, the object "map" and the field ("legend.X.merge", ...), or the shared legend's file.
// The entries of `shared` come first, in order; the scene's own "legend" replaces their characters.
nlohmann::json ExpandLevelMap(const LevelMap& map, const nlohmann::json& description,
                              const std::string& sceneLabel, const std::vector<SharedLegend>& shared = {});

// Expands a level drawn in Tiled the same way: each tile's kind and each object's class is the legend
// entry whose "tiled" names it, so that a map converted from a drawing of characters makes the same objects
// in the same order. `description` is the scene's "map" object ("tiled", and the scene's own "legend");
// cell, origin and theme come from the map. `origins`, when given, receives for each object made the place
// of the Tiled object it comes from (empty for tiles), so that a fault in its properties names it.
nlohmann::json ExpandTiledMap(const TiledMap& map, const nlohmann::json& description,
                              const std::string& sceneLabel, const std::vector<SharedLegend>& shared,
                              std::vector<std::string>* origins = nullptr);

}  // namespace platform

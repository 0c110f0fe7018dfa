#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// One object of a Tiled map's object layers: its class says which legend entry it is.
struct TiledObject {
    std::string kind;   // the class (Tiled 1.9+ "class", earlier "type")
    std::string name;   // may be empty: the legend's rule names it then
    std::string layer;  // the object layer's name, for messages
    int id = 0;
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;   // map pixels, y down, the object's box
    bool point = true;                                    // a point (or a shape without size)
    nlohmann::json overrides = nlohmann::json::object();  // {"Component": {"field": value}} from properties

    // "layer 'Things', object 'NAME' (id 12) at (x, y)" in map pixels, as Tiled shows it.
    std::string Where() const;
};

// A level drawn in Tiled (a .tmj map with its tilesets), reduced to what the game reads: every tile layer
// laid into one grid of tile kinds, and the objects of every object layer.
struct TiledMap {
    std::string label;                     // "data/maps/NAME.tmj"
    int width = 0, height = 0;             // tiles
    int tileWidth = 0, tileHeight = 0;     // pixels
    float cell = 1.0f;                     // world units a tile is square ("cell")
    float originX = 0.0f, originY = 0.0f;  // world position of the bottom-left corner ("originX", "originY")
    std::string theme;                     // the shared legend ("theme")
    std::vector<std::string> kinds;        // the tile kinds drawn, each once
    std::vector<int> cells;                // width * height, row 0 at the top: index into kinds, -1 empty
    struct Use {
        std::string layer;
        int x = 0, y = 0;
    };
    std::vector<Use> firstUse;  // where each kind is first drawn, for messages
    std::vector<TiledObject> objects;
};

// Reads the text of a file next to the map: `path` as the map writes it (relative to the map's folder).
// Nothing when there is no such file.
using TiledFileReader = std::function<std::optional<std::string>(const std::string& path)>;

// Reads a Tiled JSON map. Tile layers must be finite, stored as CSV or uncompressed base64; tilesets may
// be embedded or external (.tsj), read through `readFile`. Every fault throws one DataError naming `label`
// (or the tileset's file), the layer, the tile or object and the field.
TiledMap ReadTiledMap(const std::string& text, const std::string& label, const TiledFileReader& readFile);

}  // namespace platform

/*
 * Turns the text of a Tiled JSON map into a TiledMap: one grid of kind indexes merged from the
 * tile layers, and a list of checked objects. Run reads the size and the map properties first,
 * then the tilesets, then the layers, since a tile number means something only once the tilesets
 * are known and an object's bounds need the map's size. A tile number leads through its tileset to
 * a kind's name, and that name to an index in map_.kinds. A fault is thrown as a DataError, and
 * the half-filled map goes with the Reader.
 */
#include "platform/scenes/tiled_map.hpp"

#include <cmath>
#include <cstdint>

#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"
#include "platform/scenes/scene_build.hpp"

namespace platform {

namespace {

using nlohmann::json;

// The same bounds as a drawing of characters: a larger map is a mistake, not a level.
constexpr int kMaxColumns = 4096;
constexpr int kMaxRows = 512;
// With 4096 columns this keeps a map within 4194304 pixels across, below the 1.0e7 that Number
// accepts for a coordinate.
constexpr int kMaxTileSize = 1024;  // pixels
// The message in ReadTileset spells this number out, so the two must change together.
constexpr int kMaxTilesetTiles = 65536;
constexpr std::uint32_t kFlipBits = 0xF0000000u;  // Tiled's flip and rotation flags in a gid

// For messages: %g gives six significant digits without trailing zeros, so 640.0 prints as 640 and
// 12.5 as 12.5.
std::string Num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

std::string TileAt(int x, int y) {
    return "tile (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// "data/maps/tiles/city.tsj" for "tiles/city.tsj" next to "data/maps/1.tmj".
std::string Beside(const std::string& label, const std::string& path) {
    // The paths are joined as plain text, so a "../" in the path stays visible in the label.
    // Without a slash in the label the path is used alone.
    const auto slash = label.rfind('/');
    return slash == std::string::npos ? path : label.substr(0, slash + 1) + path;
}

// Collects six bits per character and puts out a byte as soon as eight are held. "AQAA" has the
// values 0, 16, 0, 0 and gives the bytes 1, 0, 0. Padding, spaces and line breaks are skipped
// wherever they stand, and bits left over at the end are dropped. Any other character sets ok to
// false and returns what was decoded up to there.
std::vector<std::uint8_t> Base64(const std::string& text, bool& ok) {
    std::vector<std::uint8_t> out;
    std::uint32_t bits = 0;
    int count = 0;
    ok = true;
    for (const char ch : text) {
        int v = -1;
        if (ch >= 'A' && ch <= 'Z')
            v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z')
            v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9')
            v = ch - '0' + 52;
        else if (ch == '+')
            v = 62;
        else if (ch == '/')
            v = 63;
        else if (ch == '=' || ch == ' ' || ch == '\n' || ch == '\r')
            continue;
        if (v < 0) {
            ok = false;
            return out;
        }
        // bits is not cleared between bytes: used bits move up and fall off the top of the
        // unsigned value, and the 0xFF mask below hides those still present.
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<std::uint8_t>((bits >> count) & 0xFF));
        }
    }
    return out;
}

// A tile's id is its gid minus firstGid and indexes kinds directly, so the length of kinds is also
// the number of tiles the set has.
struct Tileset {
    std::uint32_t firstGid = 0;
    std::string name;                // for messages
    std::string label;               // its file, or the map's for an embedded one
    std::vector<std::string> kinds;  // by tile id; empty: no "kind"
};

// Holds the state of one read. Run moves map_ out at its end, so a Reader serves for a single map,
// and readFile_ is a reference, so the caller's function must outlive it.
class Reader {
  public:
    Reader(const std::string& label, const TiledFileReader& readFile) : readFile_(readFile) {
        map_.label = label;
    }

    TiledMap Run(const std::string& text) {
        const json doc = Parse(text, map_.label);
        if (doc.is_discarded() || !doc.is_object()) Fail("", "not a Tiled JSON map (save it as .tmj)");
        if (doc.contains("type") && doc["type"] != "map") Fail("type", "expected \"map\"");
        if (Text(doc, "orientation", "") != "orthogonal") Fail("orientation", "expected \"orthogonal\"");
        if (Flag(doc, "infinite", ""))
            Fail("infinite", "an infinite map is not read: untick Infinite in the map's properties");
        map_.width = Int(doc, "width", 1, kMaxColumns);
        map_.height = Int(doc, "height", 1, kMaxRows);
        map_.tileWidth = Int(doc, "tilewidth", 1, kMaxTileSize);
        map_.tileHeight = Int(doc, "tileheight", 1, kMaxTileSize);
        ReadMapProperties(doc);
        if (!doc.contains("tilesets") || !doc["tilesets"].is_array())
            Fail("tilesets", "expected a list of tilesets");
        for (const json& t : doc["tilesets"])
            ReadTileset(t);
        // -1 marks an empty cell in both grids. They are sized before any layer is read because
        // ReadTileLayer indexes them by cell and compares its tile count with theirs; the limits
        // above keep them to 4096 * 512 = 2097152 cells.
        map_.cells.assign(static_cast<std::size_t>(map_.width) * static_cast<std::size_t>(map_.height), -1);
        cellLayer_.assign(map_.cells.size(), -1);
        if (!doc.contains("layers") || !doc["layers"].is_array()) Fail("layers", "expected a list of layers");
        ReadLayers(doc["layers"], 0);
        return std::move(map_);
    }

  private:
    // The nesting bound every data file of the game is read under; an unreadable text is a discarded
    // value, which the callers refuse in their own words.
    static json Parse(const std::string& text, const std::string& label) {
        // Measured on the raw text, so a document that nests too deep is refused before a tree is
        // built from it.
        if (JsonNesting(text) > kJsonNestingLimit)
            throw DataError(label, "", "",
                            "nested deeper than " + std::to_string(kJsonNestingLimit) + " lists and objects");
        return json::parse(text, nullptr, false);
    }

    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw DataError(map_.label, "", field, message);
    }
    // The place goes into the message and the error's own field stays empty, which gives texts
    // such as "layer 'ground', field 'data': missing".
    [[noreturn]] void FailAt(const std::string& where, const std::string& field,
                             const std::string& message) const {
        throw DataError(map_.label, "", "",
                        where + (field.empty() ? "" : ", field '" + field + "'") + ": " + message);
    }

    // The keys a map may leave out. One that is given must be of its kind: a text where Tiled writes
    // true or false is a slip in a hand-edited file, named like any other field.
    [[noreturn]] void FailIn(const std::string& where, const char* key, const std::string& message) const {
        // An empty place means the key belongs to the map itself, so it can be named as the
        // error's field.
        if (where.empty()) Fail(key, message);
        FailAt(where, key, message);
    }
    std::string Text(const json& o, const char* key, const std::string& where) const {
        if (!o.contains(key)) return "";
        if (!o[key].is_string()) FailIn(where, key, "expected text");
        return o[key].get<std::string>();
    }
    bool Flag(const json& o, const char* key, const std::string& where) const {
        if (!o.contains(key)) return false;
        if (!o[key].is_boolean()) FailIn(where, key, "expected true or false");
        return o[key].get<bool>();
    }
    // A missing key reads as 0. For a tile layer's x and y that is the value wanted, while a
    // missing width or height then differs from the map's, which is at least 1, and is refused
    // there.
    long long Whole(const json& o, const char* key, const std::string& where) const {
        if (!o.contains(key)) return 0;
        if (!o[key].is_number_integer()) FailIn(where, key, "expected a whole number");
        return o[key].get<long long>();
    }

    // Here a missing key is a fault. The range is tested on the long long before the value is
    // narrowed, so 4294967297 is refused instead of wrapping round to 1.
    int Int(const json& o, const char* key, int lo, int hi) const {
        if (!o.contains(key) || !o[key].is_number_integer() || o[key].get<long long>() < lo ||
            o[key].get<long long>() > hi)
            Fail(key, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return o[key].get<int>();
    }

    // Only theme is required; cell, originX and originY keep the values a new TiledMap has. An
    // unknown name is a fault, so a misspelt property is noticed rather than ignored. When a name
    // is given twice, the later value stays.
    void ReadMapProperties(const json& doc) {
        bool themed = false;
        if (doc.contains("properties")) {
            if (!doc["properties"].is_array()) Fail("properties", "expected a list of properties");
            for (const json& p : doc["properties"]) {
                const std::string name = p.is_object() && p.contains("name") && p["name"].is_string()
                                             ? p["name"].get<std::string>()
                                             : "";
                const std::string field = QuoteText(name, 60);
                if (!p.is_object() || !p.contains("value"))
                    Fail(field, "expected a map property's name and value");
                const json& v = p["value"];
                if (name == "cell" || name == "originX" || name == "originY") {
                    if (!v.is_number() || !std::isfinite(v.get<double>()) ||
                        std::fabs(v.get<double>()) > 1.0e5)
                        Fail(field, "expected a number within 100000 (a float property)");
                    const float f = v.get<float>();
                    if (name == "cell") {
                        // Tested after the conversion to float: 1e-60 is above 0 as a double but
                        // becomes 0 as a float, and has to be refused too.
                        if (!(f > 0.0f) || f > 100.0f)
                            Fail(field, "expected a tile size above 0 and up to 100 world units");
                        map_.cell = f;
                    } else {
                        (name == "originX" ? map_.originX : map_.originY) = f;
                    }
                } else if (name == "theme") {
                    if (!v.is_string() || v.get<std::string>().empty())
                        Fail(field, "expected a legend's name (a string property)");
                    map_.theme = v.get<std::string>();
                    themed = true;
                } else {
                    Fail(field, "unknown map property (the game reads cell, originX, originY and theme)");
                }
            }
        }
        if (!themed)
            Fail("theme",
                 "the map property is missing: it names the map's theme, the shared legend (city, outskirts, "
                 "lab)");
    }

    void ReadTileset(const json& t) {
        // 0x0FFFFFFF is the largest number left once kFlipBits are masked off, so a set starting
        // higher could not be reached by any tile.
        if (!t.is_object() || !t.contains("firstgid") || !t["firstgid"].is_number_unsigned() ||
            t["firstgid"].get<std::uint64_t>() < 1 || t["firstgid"].get<std::uint64_t>() > 0x0FFFFFFF)
            Fail("tilesets", "expected tilesets with a firstgid");
        Tileset set;
        set.firstGid = t["firstgid"].get<std::uint32_t>();
        // An embedded tileset is described by the map's entry itself. With a source, doc is
        // replaced by the parsed file, while firstgid still comes from the map's entry, as it
        // differs from map to map.
        json doc = t;
        set.label = map_.label;
        if (t.contains("source")) {
            if (!t["source"].is_string()) Fail("tilesets", "expected the source file as text");
            const std::string source = t["source"].get<std::string>();
            set.label = Beside(map_.label, source);
            // The reader function gets the path as the map writes it; the joined path in set.label
            // is for messages.
            const auto text = readFile_(source);
            if (!text) Fail("tilesets", "tileset " + set.label + " does not exist");
            doc = Parse(*text, set.label);
            if (doc.is_discarded() || !doc.is_object())
                throw DataError(set.label, "", "", "not a Tiled JSON tileset (save it as .tsj)");
        }
        if (doc.contains("name") && !doc["name"].is_string())
            throw DataError(set.label, "", "name", "expected text");
        set.name = doc.contains("name") ? doc["name"].get<std::string>() : set.label;
        if (!doc.contains("tilecount") || !doc["tilecount"].is_number_unsigned() ||
            doc["tilecount"].get<std::uint64_t>() > kMaxTilesetTiles)
            throw DataError(set.label, "", "tilecount", "expected a whole number up to 65536");
        // Each tile starts with an empty kind, and leaving it so is no fault here: KindOf
        // complains only when such a tile is placed on the map. A tile count of 0 makes a set that
        // owns no gids.
        set.kinds.assign(doc["tilecount"].get<std::size_t>(), "");
        if (doc.contains("tiles")) {
            if (!doc["tiles"].is_array()) throw DataError(set.label, "", "tiles", "expected a list of tiles");
            for (const json& tile : doc["tiles"]) {
                if (!tile.is_object() || !tile.contains("id") || !tile["id"].is_number_unsigned() ||
                    tile["id"].get<std::uint64_t>() >= set.kinds.size())
                    throw DataError(set.label, "", "tiles", "expected tiles with an id under the tile count");
                const std::size_t id = tile["id"].get<std::size_t>();
                if (!tile.contains("properties")) continue;
                if (!tile["properties"].is_array())
                    throw DataError(set.label, "", "tiles", "expected a list of properties on a tile");
                for (const json& p : tile["properties"]) {
                    if (!p.is_object() || !p.contains("name") || p["name"] != "kind") continue;
                    if (!p.contains("value") || !p["value"].is_string() ||
                        p["value"].get<std::string>().empty())
                        throw DataError(set.label, "", "",
                                        "tile " + std::to_string(id) +
                                            ", property 'kind': expected a kind's name (a string property)");
                    set.kinds[id] = p["value"].get<std::string>();
                }
            }
        }
        tilesets_.push_back(std::move(set));
    }

    // The kind of a gid; faults name the layer and the tile.
    int KindOf(std::uint32_t gid, const std::string& layer, int x, int y) {
        // A flipped or turned tile has the same kind as the plain one: 0x80000005 becomes 5.
        gid &= ~kFlipBits;
        const Tileset* found = nullptr;
        // The owner is the set with the highest firstGid not above the gid, whatever order the
        // sets are listed in. With sets starting at 1 and 101, gid 105 is tile 4 of the second. If
        // the first has 50 tiles, gid 60 would be its tile 59 and is refused below as belonging to
        // no set.
        for (const Tileset& s : tilesets_)
            if (gid >= s.firstGid && (!found || s.firstGid > found->firstGid)) found = &s;
        if (!found || gid - found->firstGid >= found->kinds.size())
            FailAt("layer '" + layer + "', " + TileAt(x, y), "",
                   "tile number " + std::to_string(gid) + " belongs to no tileset of the map");
        const std::uint32_t id = gid - found->firstGid;
        const std::string& kind = found->kinds[id];
        if (kind.empty())
            FailAt("layer '" + layer + "', " + TileAt(x, y), "kind",
                   "tile " + std::to_string(id) + " of tileset '" + found->name + "' (" + found->label +
                       ") has no 'kind' property: it means nothing to the game");
        // A kind's index is its place in the order of first use, and equal names from different
        // tilesets share one index. kinds and firstUse grow together, so entry i of firstUse tells
        // where kind i was first met; cells hold these indexes, so the list must not be reordered.
        for (std::size_t i = 0; i < map_.kinds.size(); ++i)
            if (map_.kinds[i] == kind) return static_cast<int>(i);
        map_.kinds.push_back(kind);
        map_.firstUse.push_back({layer, x, y});
        return static_cast<int>(map_.kinds.size() - 1);
    }

    // Goes through the layers in file order and enters a group where it stands, so objects end up
    // in the order of the file. The top list has depth 0: eight groups inside one another are
    // read, and the layer list of a ninth is refused.
    void ReadLayers(const json& layers, int depth) {
        if (depth > 8) Fail("layers", "groups nest deeper than 8");
        for (const json& l : layers) {
            if (!l.is_object() || !l.contains("type") || !l["type"].is_string())
                Fail("layers", "expected layers with a type");
            const std::string type = l["type"].get<std::string>();
            const std::string name = QuoteText(Text(l, "name", "a layer"), 60);
            if (type == "tilelayer") {
                ReadTileLayer(l, name);
            } else if (type == "objectgroup") {
                if (!l.contains("objects") || !l["objects"].is_array())
                    FailAt("layer '" + name + "'", "objects", "expected a list of objects");
                for (const json& o : l["objects"])
                    ReadObject(o, name);
            } else if (type == "group") {
                if (l.contains("layers")) ReadLayers(l["layers"], depth + 1);
            } else if (type != "imagelayer") {  // pictures for the designer's reference only
                FailAt("layer '" + name + "'", "type", "unknown layer type \"" + QuoteText(type, 40) + "\"");
            }
        }
    }

    // Brings both forms of tile data, a list of numbers or uncompressed base64, to one gid per
    // cell, and only then writes the tiles into the shared grid. Size and offset must match the
    // map's, so that a layer's index and the grid's index mean the same cell.
    void ReadTileLayer(const json& l, const std::string& name) {
        const std::string where = "layer '" + name + "'";
        if (l.contains("chunks")) FailAt(where, "chunks", "an infinite map's layer is not read");
        if (Whole(l, "width", where) != map_.width || Whole(l, "height", where) != map_.height ||
            Whole(l, "x", where) != 0 || Whole(l, "y", where) != 0)
            FailAt(where, "width", "a tile layer covers the whole map");
        if (!l.contains("data")) FailAt(where, "data", "missing");
        const std::size_t n = map_.cells.size();
        std::vector<std::uint32_t> gids;
        gids.reserve(n);
        const json& data = l["data"];
        if (data.is_array()) {
            for (const json& g : data) {
                if (!g.is_number_unsigned() || g.get<std::uint64_t>() > 0xFFFFFFFFu)
                    FailAt(where, "data", "expected tile numbers");
                gids.push_back(g.get<std::uint32_t>());
            }
        } else if (data.is_string()) {
            if (Text(l, "encoding", where) != "base64" || !Text(l, "compression", where).empty())
                FailAt(where, "compression",
                       "a compressed layer is not read: set the map's tile layer format to CSV");
            bool ok = false;
            const auto bytes = Base64(data.get<std::string>(), ok);
            if (!ok || bytes.size() % 4) FailAt(where, "data", "not base64 tile numbers");
            // Each gid is four bytes, lowest first: 5, 0, 0, 128 give 0x80000005. The bytes are
            // widened before shifting, as shifting a promoted int by 24 could run into its sign
            // bit.
            for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
                gids.push_back(static_cast<std::uint32_t>(bytes[i]) |
                               static_cast<std::uint32_t>(bytes[i + 1]) << 8 |
                               static_cast<std::uint32_t>(bytes[i + 2]) << 16 |
                               static_cast<std::uint32_t>(bytes[i + 3]) << 24);
        } else {
            FailAt(where, "data", "expected tile numbers");
        }
        // From here on gids and cells have the same length, which the loop below relies on when it
        // uses one index for both.
        if (gids.size() != n)
            FailAt(where, "data",
                   "holds " + std::to_string(gids.size()) + " tiles, the map " + std::to_string(n));
        const int layerIndex = static_cast<int>(layerNames_.size());
        layerNames_.push_back(name);
        for (std::size_t i = 0; i < n; ++i) {
            // Number 0 is a cell this layer leaves empty. It is skipped, so it does not wipe out a
            // tile of an earlier layer.
            if ((gids[i] & ~kFlipBits) == 0) continue;
            // Cells run row by row from the top left: in a map 10 wide, index 23 is x 3, y 2.
            const int x = static_cast<int>(i % static_cast<std::size_t>(map_.width));
            const int y = static_cast<int>(i / static_cast<std::size_t>(map_.width));
            const int kind = KindOf(gids[i], name, x, y);
            // Two tiles in one cell are a fault even if their kinds are equal, so the order of the
            // layers does not decide what a cell holds.
            if (cellLayer_[i] >= 0)
                FailAt(where + ", " + TileAt(x, y), "",
                       "drawn over layer '" + layerNames_[static_cast<std::size_t>(cellLayer_[i])] +
                           "' there: a cell of the level holds one tile");
            map_.cells[i] = kind;
            cellLayer_[i] = layerIndex;
        }
    }

    // A missing key reads as 0, so an object without a width and height becomes a point in
    // ReadObject. Infinite values and those beyond 1.0e7 either way are refused.
    double Number(const json& o, const char* key, const std::string& where) const {
        if (!o.contains(key)) return 0.0;
        if (!o[key].is_number() || !std::isfinite(o[key].get<double>()) ||
            std::fabs(o[key].get<double>()) > 1.0e7)
            FailAt(where, key, "expected a number");
        return o[key].get<double>();
    }

    void ReadObject(const json& o, const std::string& layer) {
        if (!o.is_object()) FailAt("layer '" + layer + "'", "objects", "expected objects");
        TiledObject t;
        t.layer = layer;
        t.id = o.contains("id") && o["id"].is_number_integer() ? o["id"].get<int>() : 0;
        t.name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "";
        // A place without coordinates, for faults in the coordinates themselves; t.Where() takes
        // over once they and the class have been read.
        const std::string where0 =
            "layer '" + layer + "', object '" + QuoteText(t.name, 60) + "' (id " + std::to_string(t.id) + ")";
        t.x = Number(o, "x", where0);
        t.y = Number(o, "y", where0);
        t.width = Number(o, "width", where0);
        t.height = Number(o, "height", where0);
        // Either key may hold the class. type is looked at last, so it wins when both are filled.
        for (const char* k : {"class", "type"})
            if (o.contains(k) && o[k].is_string() && !o[k].get<std::string>().empty())
                t.kind = o[k].get<std::string>();
        // Taken before the shift for tile objects below, so the messages show the y that stands in
        // the file.
        const std::string where = t.Where();
        if (t.kind.empty())
            FailAt(
                where, "class",
                "the object has no class: give it one of the kit's classes (soldier, sample, helicopter...)");
        if (Number(o, "rotation", where) != 0.0) FailAt(where, "rotation", "a turned object is not read");
        if (o.contains("polygon") || o.contains("polyline") || o.contains("text"))
            FailAt(where, "", "a polygon, line or text is not read: use a point or a rectangle");
        // The shift moves y from the lower edge to the upper one, so the bounds check and the
        // result treat tile objects like rectangles: y 64 with height 16 becomes 48.
        if (o.contains("gid")) t.y -= t.height;  // a tile object stands on its (x, y)
        // Both sizes must be 0 to make a point without the flag; an object with just one of them 0
        // remains a rectangle.
        t.point = Flag(o, "point", where) || (t.width == 0.0 && t.height == 0.0);
        if (t.width < 0.0 || t.height < 0.0) FailAt(where, "width", "expected a size of 0 or more");
        // The limits are in pixels: 100 columns of 16 reach to 1600. An object that ends exactly
        // on the edge is inside.
        const double right = static_cast<double>(map_.width) * map_.tileWidth;
        const double bottom = static_cast<double>(map_.height) * map_.tileHeight;
        if (t.x < 0.0 || t.y < 0.0 || t.x + t.width > right || t.y + t.height > bottom)
            FailAt(
                where, "x",
                "the object lies outside the map (0..." + Num(right) + ", 0..." + Num(bottom) + " pixels)");
        if (o.contains("properties")) {
            if (!o["properties"].is_array()) FailAt(where, "properties", "expected a list of properties");
            for (const json& p : o["properties"])
                ReadProperty(p, t, where);
        }
        if (map_.objects.size() >= kBuildObjectLimit)
            FailAt(where, "", "the map holds more than " + std::to_string(kBuildObjectLimit) + " objects");
        map_.objects.push_back(std::move(t));
    }

    // "Component.field" (or "child/path:Component.field") sets that field of the object's template.
    void ReadProperty(const json& p, TiledObject& t, const std::string& where) const {
        const std::string name =
            p.is_object() && p.contains("name") && p["name"].is_string() ? p["name"].get<std::string>() : "";
        const std::string field = "property '" + QuoteText(name, 60) + "'";
        if (!p.is_object() || !p.contains("value")) FailAt(where, field, "expected a name and a value");
        // The last dot splits the name, so earlier dots stay in the component's part:
        // "arm/hand:Weapon.damage" sets "damage" under "arm/hand:Weapon". Both parts must have
        // text.
        const auto dot = name.rfind('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
            FailAt(where, field, "expected Component.field (the field of the template's component it sets)");
        if (p.contains("type") && !p["type"].is_string()) FailAt(where, field, "expected the type as text");
        // A property without a type counts as a string, so a bare number without one is refused.
        const std::string type = p.contains("type") ? p["type"].get<std::string>() : "string";
        const json& v = p["value"];
        // A float property also takes a whole number, since 2.0 may be written as 2. An unknown
        // type comes out as false, but the check after this reports it first, in its own words.
        const bool fits = type == "int"      ? v.is_number_integer()
                          : type == "float"  ? v.is_number()
                          : type == "bool"   ? v.is_boolean()
                          : type == "string" ? v.is_string()
                                             : false;
        if (type != "int" && type != "float" && type != "bool" && type != "string")
            FailAt(where, field,
                   "a property of type " + QuoteText(type, 20) +
                       " means nothing to the game (int, float, bool, string)");
        if (!fits) FailAt(where, field, "the value is not of the property's type " + type);
        // The entry is created by the first property that names this component and later ones add
        // to it; a field given twice keeps the last value.
        json& component = t.overrides[name.substr(0, dot)];
        const std::string key = name.substr(dot + 1);
        // A text property may hold JSON for a field that is a list or an object ("[1, 2]").
        if (v.is_string() && !v.get<std::string>().empty() &&
            (v.get<std::string>()[0] == '[' || v.get<std::string>()[0] == '{')) {
            // The first character alone decides: " [1]" with a leading space stays text, and a
            // text starting with a bracket that does not parse is a fault. The parsed value passes
            // the same nesting limit as a file.
            const json parsed = Parse(v.get<std::string>(), map_.label);
            if (parsed.is_discarded()) FailAt(where, field, "not valid JSON in a list or object value");
            component[key] = parsed;
        } else {
            component[key] = v;
        }
    }

    const TiledFileReader& readFile_;
    TiledMap map_;
    std::vector<Tileset> tilesets_;
    // For each cell, the index in layerNames_ of the tile layer that filled it, or -1. It serves
    // the message about overlapping layers and is not part of the result.
    std::vector<int> cellLayer_;
    std::vector<std::string> layerNames_;
};

}  // namespace

// Uses x and y as they are at the time of the call, so for a tile object that has been read in
// full it gives the upper edge and not the y of the file. A typical text is "layer 'units', object
// 'gate' (id 7) at (32, 48)".
std::string TiledObject::Where() const {
    // An object left unnamed in Tiled is known by its class and id.
    const std::string who = name.empty() ? "object of class '" + QuoteText(kind, 60) + "'"
                                         : "object '" + QuoteText(name, 60) + "'";
    return "layer '" + QuoteText(layer, 60) + "', " + who + " (id " + std::to_string(id) + ") at (" + Num(x) +
           ", " + Num(y) + ")";
}

TiledMap ReadTiledMap(const std::string& text, const std::string& label, const TiledFileReader& readFile) {
    try {
        // The Reader lives for this one expression, so holding readFile by reference is enough,
        // and a throw discards all it had gathered.
        return Reader(label, readFile).Run(text);
    } catch (const json::exception& e) {
        // A shape the reader's own checks did not foresee is still a fault of the file, never a crash.
        throw DataError(label, "", "", std::string("not a readable Tiled map: ") + e.what());
    }
}

}  // namespace platform

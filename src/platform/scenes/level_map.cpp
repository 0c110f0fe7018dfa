/*
 * Turns a level drawing into a JSON list of object descriptions. ReadLevelMap checks the text and
 * cuts it into rows; ExpandLevelMap and ExpandTiledMap hand the drawing, or a Tiled map, to an
 * Expander that lives for one Run. Run reads the legend, turns Tiled tiles into legend characters,
 * checks the drawing, and lets Place make the objects of one legend entry after another. Cells
 * that become part of a block are marked in used_, so none is used twice. Faults in a drawing are
 * thrown as DataErrors that say where in the map they lie.
 */
#include "platform/scenes/level_map.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/scenes/data_error.hpp"
#include "platform/scenes/scene_build.hpp"
#include "platform/scenes/tiled_map.hpp"

namespace platform {

namespace {

using nlohmann::json;

// A drawing larger than this is a mistake (a pasted file, a run-away generator), not a level.
constexpr std::size_t kMaxRows = 512;
constexpr std::size_t kMaxColumns = 4096;

std::string Where(std::size_t row, std::size_t column) {
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

std::string Quoted(char c) {
    return std::string("'") + c + "'";
}

enum class Merge { none, rows, columns, rects };
enum class Anchor { center, bottom, top };

struct Entry {
    char symbol = ' ';
    std::vector<json> objects;  // object descriptions, placeholders still in
    Merge merge = Merge::none;
    Anchor anchor = Anchor::center;
    std::string name;   // the blocks' base name
    std::string tiled;  // what a Tiled map calls it: a tile's "kind" or an object's class
};

// A block of cells one legend entry makes into one object (one cell, a run, or a rectangle).
struct Block {
    std::size_t row0, col0, row1, col1;  // inclusive; row0 is the top row
};

// What one legend entry makes one object (or one set of objects) of: a block of the drawing or an object
// of a Tiled map.
struct Piece {
    std::size_t row, col;       // the top-left cell, for names
    float w, h;                 // world units
    float x, y;                 // the anchor
    const TiledObject* object;  // null for a block of the drawing
};

class Expander {
  public:
    Expander(const LevelMap& map, const json& description, const std::string& sceneLabel,
             const std::vector<SharedLegend>& shared)
        : map_(&map), description_(description), scene_(sceneLabel), shared_(shared) {}
    // map_ points at this object's own drawn_, which DrawTiles fills, so that later steps treat
    // the tiles as a drawing. An Expander must therefore not be copied or moved: the new one's
    // map_ would still point into the old one.
    Expander(const TiledMap& tiled, const json& description, const std::string& sceneLabel,
             const std::vector<SharedLegend>& shared, std::vector<std::string>* origins)
        : map_(&drawn_),
          description_(description),
          scene_(sceneLabel),
          shared_(shared),
          tiled_(&tiled),
          origins_(origins) {
        drawn_.label = tiled.label;
    }

    // The steps depend on each other. DrawTiles needs the legend to turn kinds into characters,
    // and ReadGeometry sets width_, which sizes used_. CheckDrawing needs the index, and comes
    // before cells_ is filled because it lets only spaces, dots and legend characters through, so
    // masking with 0x7f cannot mix up two characters. SortObjects must run before Place, which
    // reads objectsOf_.
    json Run() {
        ReadLegend();
        IndexLegend();
        if (tiled_) DrawTiles();
        ReadGeometry();
        CheckDrawing();
        json out = json::array();
        used_.assign(map_->rows.size(), std::vector<bool>(width_, false));
        if (tiled_) SortObjects();
        // Each character's cells in drawing order, found in one pass: the work grows with the drawing,
        // not with the drawing times the legend.
        for (std::size_t r = 0; r < map_->rows.size(); ++r)
            for (std::size_t c = 0; c < map_->rows[r].size(); ++c)
                cells_[static_cast<unsigned char>(map_->rows[r][c]) & 0x7f].push_back({r, c});
        for (const Entry& e : entries_)
            Place(e, out);
        return out;
    }

  private:
    // The first match wins, and entries of shared legends stand before the scene's own.
    const Entry* ByTiledName(const std::string& name) const {
        for (const Entry& e : entries_)
            if (e.tiled == name) return &e;
        return nullptr;
    }

    // The tiles' kinds become the legend's characters, so that the drawing is expanded (merged, named)
    // exactly as one of characters.
    void DrawTiles() {
        // symbols runs parallel to the map's kinds, so a cell holding kind 2 is drawn with
        // symbols[2]; a negative cell is empty and stays a space. Cells are stored row by row:
        // with a width of 10, cell 23 is row 2, column 3.
        std::vector<char> symbols;
        for (std::size_t k = 0; k < tiled_->kinds.size(); ++k) {
            const Entry* e = ByTiledName(tiled_->kinds[k]);
            const TiledMap::Use& use = tiled_->firstUse[k];
            if (!e)
                throw DataError(tiled_->label, "", "",
                                "layer '" + use.layer + "', tile (" + std::to_string(use.x) + ", " +
                                    std::to_string(use.y) + "), field 'kind': '" +
                                    QuoteText(tiled_->kinds[k], 60) + "' is no kind of tile in the legend '" +
                                    tiled_->theme + "'" + OwnLegend());
            symbols.push_back(e->symbol);
        }
        const auto w = static_cast<std::size_t>(tiled_->width);
        drawn_.rows.assign(static_cast<std::size_t>(tiled_->height), std::string(w, ' '));
        for (std::size_t i = 0; i < tiled_->cells.size(); ++i)
            if (tiled_->cells[i] >= 0)
                drawn_.rows[i / w][i % w] = symbols[static_cast<std::size_t>(tiled_->cells[i])];
    }

    std::string OwnLegend() const {
        return description_.contains("legend") ? " or the scene's own legend (" + scene_ + ")" : "";
    }

    // Objects of a Tiled map, by entry, in the order a drawing of characters would give them (top row
    // first, left to right), so that a converted map makes the same scene in the same order.
    void SortObjects() {
        for (const TiledObject& o : tiled_->objects) {
            const Entry* e = ByTiledName(o.kind);
            if (!e)
                throw DataError(tiled_->label, "", "",
                                o.Where() + ", field 'class': '" + QuoteText(o.kind, 60) +
                                    "' is no class of object in the legend '" + tiled_->theme + "'" +
                                    OwnLegend());
            // The entry's position in entries_ serves as its index here and in Place, so entries_
            // must not change any more from this point on. Symbols are unique and only 93
            // characters are allowed as keys, which fits the array's 128 slots.
            objectsOf_[static_cast<std::size_t>(e - entries_.data())].push_back(&o);
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            auto& list = objectsOf_[i];
            // The cells are worked out once, before sorting. Pairs compare by row and then by
            // column, and the stable sort leaves objects that share a cell in the map's own order.
            std::vector<std::pair<std::pair<std::size_t, std::size_t>, const TiledObject*>> keyed;
            for (const TiledObject* o : list)
                keyed.push_back({CellOf(*o, entries_[i].anchor), o});
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t k = 0; k < list.size(); ++k)
                list[k] = keyed[k].second;
        }
    }

    // The anchor of a Tiled object in map pixels: a point is its own; a box's is at its bottom middle, its
    // middle or its top middle, as the entry anchors.
    static std::pair<double, double> AnchorOf(const TiledObject& o, Anchor anchor) {
        if (o.point) return {o.x, o.y};
        const double x = o.x + o.width * 0.5;
        return {x, anchor == Anchor::bottom ? o.y + o.height
                   : anchor == Anchor::top  ? o.y
                                            : o.y + o.height * 0.5};
    }

    // (row, column) of the cell whose anchor the object's is.
    std::pair<std::size_t, std::size_t> CellOf(const TiledObject& o, Anchor anchor) const {
        // A point exactly on a cell border has to go to one side. For a bottom anchor that is the
        // cell above: with 16-pixel tiles, y = 32 gives down = 2, and ceil(2 - 1e-6) - 1 = 1, the
        // row whose lower edge is at 32. Boxes go by their top-left corner, and the 1e-6 absorbs
        // rounding, so a corner at 1.9999999 tiles still counts as column 2.
        const auto [px, py] = AnchorOf(o, anchor);
        const double across = (o.point ? px : o.x) / tiled_->tileWidth;
        const double down = (o.point ? py : o.y) / tiled_->tileHeight;
        double row =
            o.point && anchor == Anchor::bottom ? std::ceil(down - 1e-6) - 1.0 : std::floor(down + 1e-6);
        if (o.point && anchor == Anchor::center) row = std::floor(down);
        const double col = std::floor(o.point ? across : across + 1e-6);
        // Objects outside the map take the nearest edge cell. The cell serves for order and names;
        // the position is worked out separately in PieceOf.
        const auto clamp = [](double v, int n) {
            return static_cast<std::size_t>(std::clamp(v, 0.0, static_cast<double>(n - 1)));
        };
        return {clamp(row, tiled_->height), clamp(col, tiled_->width)};
    }

    // A point is given the size of one cell, a box its own size. Pixels are divided by the tile's
    // width and height separately, so a tile becomes a square cell whatever its pixel shape. Tiled
    // measures y downwards and the world upwards: in a map 10 tiles of 16 pixels high, with cell 1
    // and origin 0, a point at y = 144 comes out at (160 - 144) / 16 = 1.
    Piece PieceOf(const TiledObject& o, const Entry& e) const {
        const auto [px, py] = AnchorOf(o, e.anchor);
        const auto [row, col] = CellOf(o, e.anchor);
        const double tw = tiled_->tileWidth, th = tiled_->tileHeight, cell = tiled_->cell;
        Piece p{row, col, cell_, cell_, 0.0f, 0.0f, &o};
        if (!o.point) {
            p.w = static_cast<float>(o.width / tw * cell);
            p.h = static_cast<float>(o.height / th * cell);
        }
        p.x = originX_ + static_cast<float>(px / tw * cell);
        p.y = originY_ + static_cast<float>((tiled_->height * th - py) / th * cell);
        return p;
    }

    // Faults of the map's geometry and of the scene's own legend name the scene's "map"; those of a
    // shared legend name its file.
    [[noreturn]] void LegendFault(const std::string& field, const std::string& message) const {
        if (legendFile_) throw DataError(*legendFile_, "", field, message);
        throw DataError(scene_, "map", field, message);
    }

    float Number(const json& v, const std::string& field) const {
        if (!v.is_number()) LegendFault(field, "expected a number");
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 1.0e5)
            LegendFault(field, "expected a finite number within 100000");
        return static_cast<float>(d);
    }

    // A Tiled map carries its own cell size, origin and width, so a "cell" or "origin" in the
    // description is a fault there. A drawing takes them from the description, with a cell of 1
    // and the origin at (0, 0) when they are not given. Its width_ is the longest row, since rows
    // may differ in length.
    void ReadGeometry() {
        if (tiled_) {
            for (auto& [key, value] : description_.items())
                if (key != "tiled" && key != "legend" && key != "comment")
                    LegendFault(
                        key,
                        "not a key of a map drawn in Tiled (its map properties give cell, origin and theme)");
            cell_ = tiled_->cell;
            originX_ = tiled_->originX;
            originY_ = tiled_->originY;
            width_ = static_cast<std::size_t>(tiled_->width);
            return;
        }
        for (auto& [key, value] : description_.items())
            if (key != "file" && key != "rows" && key != "cell" && key != "origin" && key != "legend" &&
                key != "legends" && key != "comment")
                LegendFault(key, "unknown key of a map");
        cell_ = description_.contains("cell") ? Number(description_["cell"], "cell") : 1.0f;
        if (!(cell_ > 0.0f) || cell_ > 100.0f)
            LegendFault("cell", "expected a cell size above 0 and up to 100");
        if (description_.contains("origin")) {
            const json& o = description_["origin"];
            if (!o.is_array() || o.size() != 2) LegendFault("origin", "expected [x, y]");
            originX_ = Number(o[0], "origin");
            originY_ = Number(o[1], "origin");
        }
        width_ = 0;
        for (const auto& r : map_->rows)
            width_ = std::max(width_, r.size());
    }

    void ReadLegend() {
        // Shared legends first, in the order given; the scene's own entries replace theirs.
        for (const SharedLegend& l : shared_) {
            legendFile_ = &l.label;
            ReadLegendObject(l.legend);
        }
        // Has to be cleared once the shared legends are read, or faults of the scene's own legend
        // and geometry would name the last shared file. The scene may leave out its own legend
        // only when a shared one is given.
        legendFile_ = nullptr;
        if (description_.contains("legend") || shared_.empty()) {
            if (!description_.contains("legend") || !description_["legend"].is_object())
                LegendFault("legend", "expected an object of characters");
            ReadLegendObject(description_["legend"]);
        }
    }

    void ReadLegendObject(const json& legend) {
        if (!legend.is_object()) LegendFault("legend", "expected an object of characters");
        for (auto& [key, value] : legend.items()) {
            const std::string field = "legend." + key;
            if (key.size() != 1 || key[0] <= ' ' || key[0] > '~' || key[0] == '.')
                LegendFault(field, "a legend key is one printable character other than '.' and space");
            Entry e;
            e.symbol = key[0];
            if (value.is_string()) {
                e.objects.push_back(json{{"template", value}});
            } else if (value.is_object()) {
                ReadEntry(e, value, field);
            } else {
                LegendFault(field, "expected a template name or an object");
            }
            // A later entry replaces an earlier one of the same character and moves to the end of
            // the list. Since objects are made in list order, this decides their order in the
            // scene: shared '#' and 'o' followed by the scene's own '#' give the objects of 'o'
            // first, then those of '#'.
            std::erase_if(entries_, [&](const Entry& old) { return old.symbol == e.symbol; });
            entries_.push_back(std::move(e));
        }
    }

    // Objects are gathered from both "object" and "objects", so an entry may use either or both. A
    // "merge" or "anchor" that is no text becomes an empty string and so ends in the same fault as
    // an unknown word. At least one object is required, and Place relies on that when it divides
    // by their number.
    void ReadEntry(Entry& e, const json& value, const std::string& field) {
        for (auto& [k, v] : value.items()) {
            const std::string f = field + "." + k;
            if (k == "object") {
                if (!v.is_object()) LegendFault(f, "expected an object description");
                e.objects.push_back(v);
            } else if (k == "objects") {
                if (!v.is_array() || v.empty()) LegendFault(f, "expected a list of object descriptions");
                for (const auto& o : v) {
                    if (!o.is_object()) LegendFault(f, "expected a list of object descriptions");
                    e.objects.push_back(o);
                }
            } else if (k == "merge") {
                const std::string m = v.is_string() ? v.get<std::string>() : "";
                if (m == "none")
                    e.merge = Merge::none;
                else if (m == "rows")
                    e.merge = Merge::rows;
                else if (m == "columns")
                    e.merge = Merge::columns;
                else if (m == "rects")
                    e.merge = Merge::rects;
                else
                    LegendFault(f, "expected \"none\", \"rows\", \"columns\" or \"rects\"");
            } else if (k == "anchor") {
                const std::string a = v.is_string() ? v.get<std::string>() : "";
                if (a == "center")
                    e.anchor = Anchor::center;
                else if (a == "bottom")
                    e.anchor = Anchor::bottom;
                else if (a == "top")
                    e.anchor = Anchor::top;
                else
                    LegendFault(f, "expected \"center\", \"bottom\" or \"top\"");
            } else if (k == "tiled") {
                if (!v.is_string() || v.get<std::string>().empty())
                    LegendFault(f, "expected a kind's or a class's name");
                e.tiled = v.get<std::string>();
            } else if (k == "name") {
                if (!v.is_string() || v.get<std::string>().empty()) LegendFault(f, "expected a name");
                e.name = v.get<std::string>();
            } else if (k != "comment") {
                LegendFault(f, "unknown key of a legend entry");
            }
        }
        if (e.objects.empty()) LegendFault(field, "a legend entry needs \"object\" or \"objects\"");
    }

    const Entry* Find(char c) const {
        const auto i = static_cast<unsigned char>(c);
        if (i >= bySymbol_.size()) return nullptr;
        const int at = bySymbol_[i];
        return at < 0 ? nullptr : &entries_[static_cast<std::size_t>(at)];
    }
    void IndexLegend() {
        bySymbol_.fill(-1);
        for (std::size_t i = 0; i < entries_.size(); ++i)
            bySymbol_[static_cast<unsigned char>(entries_[i].symbol)] = static_cast<int>(i);
    }

    void CheckDrawing() const {
        for (std::size_t r = 0; r < map_->rows.size(); ++r)
            for (std::size_t c = 0; c < map_->rows[r].size(); ++c) {
                const char ch = map_->rows[r][c];
                if (ch == ' ' || ch == '.') continue;
                if (!Find(ch))
                    throw DataError(map_->label, "", "",
                                    Where(r, c) + ": " + Quoted(ch) + " is not in the legend of " + scene_);
            }
    }

    // Reading past the end of a shorter row gives a space, so merging can look across the full
    // width_ without checking the length of each row. The row itself must exist.
    char At(std::size_t r, std::size_t c) const { return c < map_->rows[r].size() ? map_->rows[r][c] : ' '; }

    bool Free(std::size_t r, std::size_t c, char ch) const { return At(r, c) == ch && !used_[r][c]; }

    // Walks the symbol's cells in drawing order; a cell not yet taken starts a block that grows as
    // far as the merge allows. Rectangles grow to the right first and then down by whole rows: for
    // the rows "##", "##", "#" the first block covers rows 0-1 and columns 0-1, and the last '#'
    // becomes a block of its own. This is greedy, so it does not promise the fewest possible
    // blocks.
    std::vector<Block> Blocks(const Entry& e) {
        std::vector<Block> blocks;
        const std::size_t rows = map_->rows.size();
        for (const auto& [r, c] : cells_[static_cast<unsigned char>(e.symbol) & 0x7f]) {
            if (!Free(r, c, e.symbol)) continue;
            Block b{r, c, r, c};
            if (e.merge == Merge::rows || e.merge == Merge::rects)
                while (b.col1 + 1 < width_ && Free(r, b.col1 + 1, e.symbol))
                    ++b.col1;
            if (e.merge == Merge::columns)
                while (b.row1 + 1 < rows && Free(b.row1 + 1, c, e.symbol))
                    ++b.row1;
            if (e.merge == Merge::rects)
                while (b.row1 + 1 < rows && RowFree(b.row1 + 1, b.col0, b.col1, e.symbol))
                    ++b.row1;
            for (std::size_t rr = b.row0; rr <= b.row1; ++rr)
                for (std::size_t cc = b.col0; cc <= b.col1; ++cc)
                    used_[rr][cc] = true;
            blocks.push_back(b);
        }
        return blocks;
    }

    bool RowFree(std::size_t r, std::size_t c0, std::size_t c1, char ch) const {
        for (std::size_t c = c0; c <= c1; ++c)
            if (!Free(r, c, ch)) return false;
        return true;
    }

    // "@width", "@height", optionally followed by one of +N, -N, *N (world units).
    json Substitute(const json& v, float w, float h, const Piece& b) const {
        // Works through arrays and objects recursively and returns a copy, leaving the legend's
        // description untouched for the next piece. For a piece 3 units wide, "@width" gives 3 and
        // "@width-0.5" gives 2.5, as numbers and not as text. Text that does not begin with @width
        // or @height, such as "@other", is kept as it is.
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            if (s.empty() || s[0] != '@') return v;
            float base = 0.0f;
            std::size_t rest = 0;
            if (s.rfind("@width", 0) == 0) {
                base = w;
                rest = 6;
            } else if (s.rfind("@height", 0) == 0) {
                base = h;
                rest = 7;
            } else {
                return v;
            }
            if (rest == s.size()) return base;
            const char op = s[rest];
            const std::string operand = s.substr(rest + 1);
            char* end = nullptr;
            const double n = std::strtod(operand.c_str(), &end);
            // strtod stops at the first character it cannot use, so an end short of the terminator
            // means trailing text, as in "@width*2x". An empty operand needs its own test, because
            // there the end is the terminator as well.
            if ((op != '+' && op != '-' && op != '*') || operand.empty() || *end != '\0' || !std::isfinite(n))
                throw DataError(map_->label, "", "",
                                PieceWhere(b) + ": \"" + s + "\" is not @width or @height with +N, -N or *N");
            const double r = op == '+' ? base + n : op == '-' ? base - n : base * n;
            return static_cast<float>(r);
        }
        if (v.is_array() || v.is_object()) {
            json out = v;
            for (auto it = out.begin(); it != out.end(); ++it)
                *it = Substitute(*it, w, h, b);
            return out;
        }
        return v;
    }

    // "row 3, column 7" of a drawing; "tile (6, 2)" of a Tiled map, as Tiled counts them.
    std::string CellWhere(std::size_t row, std::size_t col) const {
        if (tiled_) return "tile (" + std::to_string(col) + ", " + std::to_string(row) + ")";
        return Where(row, col);
    }
    std::string PieceWhere(const Piece& p) const {
        if (p.object) return p.object->Where();
        return CellWhere(p.row, p.col) + ": " + Quoted(At(p.row, p.col));
    }

    void Place(const Entry& e, json& out) {
        const std::size_t rows = map_->rows.size();
        std::vector<Piece> pieces;
        // Rows count down from the top while y counts up, so the lowest row sits on originY_. With
        // cell 1, origin (0, 0) and 3 rows, a block of rows 1-2 and columns 4-6 has w = 3, h = 2,
        // x = 4 + 1.5 = 5.5 and bottom = 0; a center anchor gives y = 1, a top anchor y = 2.
        for (const Block& b : Blocks(e)) {
            const float w = static_cast<float>(b.col1 - b.col0 + 1) * cell_;
            const float h = static_cast<float>(b.row1 - b.row0 + 1) * cell_;
            const float x = originX_ + static_cast<float>(b.col0) * cell_ + w * 0.5f;
            const float bottom = originY_ + static_cast<float>(rows - 1 - b.row1) * cell_;
            const float y = e.anchor == Anchor::bottom ? bottom
                            : e.anchor == Anchor::top  ? bottom + h
                                                       : bottom + h * 0.5f;
            pieces.push_back({b.row0, b.col0, w, h, x, y, nullptr});
        }
        if (tiled_)
            for (const TiledObject* o : objectsOf_[static_cast<std::size_t>(&e - entries_.data())])
                pieces.push_back(PieceOf(*o, e));
        // Refused before a single object is made of it.
        if (out.size() + pieces.size() * e.objects.size() > kBuildObjectLimit) {
            // Finds the first piece that no longer fits, to name it in the message. With 5 objects
            // left to the limit and 2 objects to a piece, room is 5 / 2 = 2, so pieces[2], the
            // third, is named.
            const std::size_t room =
                (kBuildObjectLimit - std::min(out.size(), kBuildObjectLimit)) / e.objects.size();
            const Piece& past = pieces[std::min(room, pieces.size() - 1)];
            throw DataError(map_->label, "", "",
                            PieceWhere(past) + ": the drawing makes more than " +
                                std::to_string(kBuildObjectLimit) + " objects");
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& b = pieces[i];
            for (std::size_t k = 0; k < e.objects.size(); ++k) {
                json o = Substitute(e.objects[k], b.w, b.h, b);
                float dx = 0.0f, dy = 0.0f, dz = 0.0f;
                if (o.contains("position")) {
                    const json& p = o["position"];
                    if (!p.is_array() || p.size() < 2 || p.size() > 3)
                        LegendFault("legend." + std::string(1, e.symbol) + ".position",
                                    "expected [dx, dy] or [dx, dy, dz]");
                    dx = Number(p[0], "legend." + std::string(1, e.symbol) + ".position");
                    dy = Number(p[1], "legend." + std::string(1, e.symbol) + ".position");
                    if (p.size() == 3) dz = Number(p[2], "legend." + std::string(1, e.symbol) + ".position");
                }
                // A "position" in the legend is an offset from the piece's anchor and is replaced
                // here by the sum. For an anchor at (5.5, 0), an offset of [0, 0.5] gives [5.5,
                // 0.5, 0]. Substitute has already run, so an offset may also be written with
                // @width or @height.
                o["position"] = json::array({b.x + dx, b.y + dy, dz});
                // The name comes from the entry, else from the object, else from its template,
                // else from the character. A template "Coin" drawn in several places gives "Coin
                // (3:7)" for the piece at row 2, column 6 counted from 0; as the first of two
                // objects in its entry it would be "Coin 1 (3:7)".
                std::string name =
                    !e.name.empty()                                       ? e.name
                    : o.contains("name") && o["name"].is_string()         ? o["name"].get<std::string>()
                    : o.contains("template") && o["template"].is_string() ? o["template"].get<std::string>()
                                                                          : "Map " + Quoted(e.symbol);
                if (e.objects.size() > 1 && e.name.empty() && !o.contains("name"))
                    name += " " + std::to_string(k + 1);
                // Several blocks of one character are told apart by where they are drawn; an object
                // named in Tiled keeps its name.
                if (b.object && !b.object->name.empty())
                    name = b.object->name;
                else if (pieces.size() > 1)
                    name += " (" + std::to_string(b.row + 1) + ":" + std::to_string(b.col + 1) + ")";
                o["name"] = name;
                // Each piece would repeat the id, and ids may be used only once in a file. The
                // message names the second piece, the first that is one too many.
                if (o.contains("id") && pieces.size() > 1)
                    throw DataError(map_->label, "", "",
                                    PieceWhere(pieces[1]) + " carries an id, so it may be drawn only once");
                if (b.object && !b.object->overrides.empty()) {
                    if (!o.contains("template"))
                        throw DataError(
                            map_->label, "", "",
                            PieceWhere(b) + ": its class makes no template copy, so it takes no properties");
                    // Properties set in Tiled go over the legend's own overrides field by field,
                    // and fields they do not mention keep the legend's value. Where the legend has
                    // no "override", this starts as null and turns into an object on the first
                    // write.
                    json& overrides = o["override"];
                    for (auto& [component, fields] : b.object->overrides.items())
                        for (auto& [field, value] : fields.items())
                            overrides[component][field] = value;
                }
                // Adds one text for each object put into out, in the same order, so a list that
                // came in empty can be read by the object's index. A piece of the drawing gets an
                // empty text.
                if (origins_) origins_->push_back(b.object ? b.object->Where() : std::string());
                out.push_back(std::move(o));
            }
        }
    }

    const LevelMap* map_;
    LevelMap drawn_;  // a Tiled map's tiles as characters
    const json& description_;
    std::string scene_;
    float cell_ = 1.0f;
    float originX_ = 0.0f, originY_ = 0.0f;
    std::size_t width_ = 0;
    const std::vector<SharedLegend>& shared_;
    const std::string* legendFile_ = nullptr;
    std::vector<Entry> entries_;
    std::array<int, 128> bySymbol_{};                                          // index into entries_, or -1
    std::array<std::vector<std::pair<std::size_t, std::size_t>>, 128> cells_;  // (row, column) of each
    std::vector<std::vector<bool>> used_;
    const TiledMap* tiled_ = nullptr;
    std::vector<std::string>* origins_ = nullptr;
    std::array<std::vector<const TiledObject*>, 128> objectsOf_;  // by entry
};

}  // namespace

// Goes through the text byte by byte, and finish closes a row at each '\n'. A last line without a
// line end is closed after the loop, while a text that does end in one gets no extra row. Rows
// come out with their trailing spaces cut, so they may differ in length.
LevelMap ReadLevelMap(const std::string& text, const std::string& label) {
    LevelMap map;
    map.label = label;
    std::string row;
    auto finish = [&] {
        // Trailing spaces and a Windows line end carry nothing.
        if (!row.empty() && row.back() == '\r') row.pop_back();
        while (!row.empty() && row.back() == ' ')
            row.pop_back();
        if (map.rows.size() >= kMaxRows) throw DataError(label, "", "", "more than 512 rows");
        map.rows.push_back(row);
        row.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            finish();
            continue;
        }
        const auto u = static_cast<unsigned char>(c);
        const bool last = i + 1 == text.size() || text[i + 1] == '\n';
        // Only a '\r' at the very end of a line is let through, for finish to drop; anywhere else
        // it falls to the character check below. It is added ahead of the column check, so it does
        // not use up a column.
        if (c == '\r' && last) {
            row.push_back(c);
            continue;
        }
        if (c == '\t')
            throw DataError(label, "", "", Where(map.rows.size(), row.size()) + ": a tab (use spaces)");
        if (u < 0x20 || u > 0x7e)
            throw DataError(label, "", "",
                            Where(map.rows.size(), row.size()) + ": not a printable ASCII character");
        if (row.size() >= kMaxColumns)
            throw DataError(label, "", "", Where(map.rows.size(), row.size()) + ": more than 4096 columns");
        row.push_back(c);
    }
    if (!row.empty()) finish();
    // Blank lines under the drawing are a margin, not rows of the level (rows count from the top, so
    // error lines still match the file's lines).
    while (!map.rows.empty() && map.rows.back().empty())
        map.rows.pop_back();
    // A row of dots counts as drawn, so this refuses only a text made of nothing but spaces and
    // line ends, or an empty one.
    if (map.rows.empty()) throw DataError(label, "", "", "the map draws nothing");
    return map;
}

json ExpandLevelMap(const LevelMap& map, const json& description, const std::string& sceneLabel,
                    const std::vector<SharedLegend>& shared) {
    return Expander(map, description, sceneLabel, shared).Run();
}

json ExpandTiledMap(const TiledMap& map, const json& description, const std::string& sceneLabel,
                    const std::vector<SharedLegend>& shared, std::vector<std::string>* origins) {
    return Expander(map, description, sceneLabel, shared, origins).Run();
}

}  // namespace platform

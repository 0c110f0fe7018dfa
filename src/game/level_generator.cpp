/*
 * Builds a level from a seed and the numbers in data/generator.json. GenerateLevel reads and
 * checks the settings, picks a theme and a mission, lets Layout draw the map, then puts the
 * drawing and the mission into the theme's scene. Layout works from the soldier towards the
 * helicopter: the pieces draw themselves and note places for samples and weapons, which are filled
 * once the pieces stand. One Random serves both the picks and the layout, so adding, dropping or
 * reordering a draw changes what a seed gives.
 */
#include "game/level_generator.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/random.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace {

using nlohmann::json;
// The label that faults carry; the file itself is opened under dataDir.
constexpr const char* kFile = "data/generator.json";

// The generator's numbers, read strictly: a missing or out-of-range field names itself.
struct Settings {
    int rows = 0, columns = 0, floorRow = 0, fillFrom = 0, fillTo = 0, killRow = 0;
    int outerKillFrom = 0, outerKillTo = 0, leftEnd = 0, rightEnd = 0, soldierColumn = 0;
    int helicopterColumn = 0, pitDepth = 0;
    std::vector<std::pair<std::string, std::string>> themes;  // legend, scene
    std::vector<std::string> missions;
    int spareSamples = 0;
    int gapMin = 0, gapMax = 0;
    // Indexed like `kinds` in ReadSettings and the cases of Place, so the three orders must change
    // together.
    std::array<int, 5> weights{};  // run, pit, trap, barricade, building
    int runMin = 0, runMax = 0, buildingMin = 0, buildingMax = 0;
    std::string hazards;
    float hazardChance = 0.0f;
    float shotgunChance = 0.0f, rifleChance = 0.0f;
};

// Tests before indexing, because operator[] on a const json must not be given a missing key.
// `path` is the prefix that lets a fault name a nested field: "frame." and "rows" give
// "frame.rows".
const json& Field(const json& object, const char* name, const std::string& path) {
    if (!object.is_object() || !object.contains(name))
        throw platform::DataError(kFile, "", path + name, "missing");
    return object[name];
}

// Compares as long long before narrowing, so that 5000000000 is refused instead of being cut down
// to some int within the range. Both limits are allowed values.
int Whole(const json& object, const char* name, int lo, int hi, const std::string& path = {}) {
    const json& v = Field(object, name, path);
    if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
        throw platform::DataError(
            kFile, "", path + name,
            "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return v.get<int>();
}

float Chance(const json& object, const char* name, const std::string& path = {}) {
    const json& v = Field(object, name, path);
    if (!v.is_number() || v.get<double>() < 0.0 || v.get<double>() > 1.0)
        throw platform::DataError(kFile, "", path + name, "expected a chance from 0 to 1");
    return v.get<float>();
}

// Both ends belong to the span and may be equal: [4, 4] fixes the value at 4.
std::pair<int, int> Span(const json& object, const char* name, int lo, int hi, const std::string& path = {}) {
    const json& v = Field(object, name, path);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
        v[0].get<int>() < lo || v[1].get<int>() > hi || v[0].get<int>() > v[1].get<int>())
        throw platform::DataError(
            kFile, "", path + name,
            "expected [from, to] within " + std::to_string(lo) + " to " + std::to_string(hi));
    return {v[0].get<int>(), v[1].get<int>()};
}

// Scene and mission names are later joined into paths under dataDir, so a name that PlainNameFault
// objects to is refused here.
std::string Name(const json& v, const std::string& field) {
    if (!v.is_string() || !platform::PlainNameFault(v.get<std::string>()).empty())
        throw platform::DataError(kFile, "", field, "expected the plain name of a data file");
    return v.get<std::string>();
}

// The order of reading matters: many limits come from fields read before, so a line moved up would
// be checked against the zeros that Settings starts with.
Settings ReadSettings(const std::filesystem::path& dataDir) {
    const auto doc = platform::ReadJsonFile(dataDir / "generator.json", kFile);
    if (!doc || !doc->is_object()) throw platform::DataError(kFile, "", "", "missing, or not a JSON object");
    Settings s;
    const json& f = Field(*doc, "frame", "");
    s.rows = Whole(f, "rows", 10, 512, "frame.");
    s.columns = Whole(f, "columns", 60, 4096, "frame.");
    s.floorRow = Whole(f, "floorRow", 8, s.rows - 2, "frame.");
    std::tie(s.fillFrom, s.fillTo) = Span(f, "fillRows", s.floorRow + 1, s.rows, "frame.");
    s.killRow = Whole(f, "killRow", s.floorRow + 1, s.rows, "frame.");
    std::tie(s.outerKillFrom, s.outerKillTo) = Span(f, "outerKillRows", 2, s.floorRow - 1, "frame.");
    s.leftEnd = Whole(f, "leftEnd", 1, s.columns, "frame.");
    s.rightEnd = Whole(f, "rightEnd", s.leftEnd + 40, s.columns, "frame.");
    s.soldierColumn = Whole(f, "soldierColumn", s.leftEnd + 1, s.rightEnd - 30, "frame.");
    s.helicopterColumn = Whole(f, "helicopterColumn", s.soldierColumn + 30, s.rightEnd - 4, "frame.");
    // A pit goes no deeper than the fill: with floorRow 20 and a fill down to row 30, the depth is
    // at most 10.
    s.pitDepth = Whole(f, "pitDepth", 1, s.fillTo - s.floorRow, "frame.");
    const json& themes = Field(*doc, "themes", "");
    if (!themes.is_array() || themes.empty())
        throw platform::DataError(kFile, "", "themes", "expected a list");
    for (const json& t : themes)
        s.themes.emplace_back(Name(Field(t, "legend", "themes."), "themes.legend"),
                              Name(Field(t, "scene", "themes."), "themes.scene"));
    const json& missions = Field(*doc, "missions", "");
    if (!missions.is_array() || missions.empty())
        throw platform::DataError(kFile, "", "missions", "expected a list");
    for (const json& m : missions)
        s.missions.push_back(Name(m, "missions"));
    s.spareSamples = Whole(*doc, "spareSamples", 0, 10);
    // A gap of at least 3 also makes the loop in Draw move on when a piece takes no columns.
    std::tie(s.gapMin, s.gapMax) = Span(*doc, "gap", 3, 40);
    const json& pieces = Field(*doc, "pieces", "");
    const char* kinds[] = {"run", "pit", "trap", "barricade", "building"};
    for (std::size_t k = 0; k < 5; ++k)
        s.weights[k] = Whole(Field(pieces, kinds[k], "pieces."), "weight", 0, 100,
                             std::string("pieces.") + kinds[k] + ".");
    // A weight of 0 turns any other kind off. Runs must keep a weight, which also makes the total
    // that Pick rolls against positive.
    if (s.weights[0] == 0)
        throw platform::DataError(kFile, "", "pieces.run.weight", "runs are needed between pieces");
    // The loop above has already shown that "run" and "building" exist, so they can be indexed
    // directly.
    std::tie(s.runMin, s.runMax) = Span(pieces["run"], "length", 1, 100, "pieces.run.");
    // The least walkway, 6, leaves Building room for its sample: Range(2, 4) gives 2 or 3 columns
    // from the walkway's start.
    std::tie(s.buildingMin, s.buildingMax) = Span(pieces["building"], "length", 6, 200, "pieces.building.");
    const json& hazards = Field(*doc, "hazards", "");
    if (!hazards.is_array())
        throw platform::DataError(kFile, "", "hazards", "expected a list of map characters");
    for (const json& h : hazards) {
        // One character fills one cell, and Run picks it by its index in the joined string. A
        // character listed twice therefore comes up twice as often.
        if (!h.is_string() || h.get<std::string>().size() != 1)
            throw platform::DataError(kFile, "", "hazards", "expected a list of map characters");
        s.hazards += h.get<std::string>();
    }
    s.hazardChance = Chance(*doc, "hazardChance");
    const json& weapons = Field(*doc, "weapons", "");
    s.shotgunChance = Chance(weapons, "G", "weapons.");
    s.rifleChance = Chance(weapons, "R", "weapons.");
    return s;
}

// The drawing, with rows and columns counted from 1 as a map's faults count them.
class Drawing {
  public:
    Drawing(int rows, int columns)
        : rows_(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), ' ')) {}
    // Drops what falls outside the drawing, so pieces need not test its edges. A building's upper
    // 'W', for one, goes to row floorRow - 14, which does not exist when floorRow is 14 or less.
    void Put(int row, int column, char c) {
        if (row < 1 || column < 1 || row > static_cast<int>(rows_.size()) || column > width()) return;
        rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = c;
    }
    // Both ends are drawn. Nothing is drawn when `to` is less than `from`, as for the outer kill
    // zone when leftEnd is 1.
    void Line(int row, int from, int to, char c) {
        for (int col = from; col <= to; ++col)
            Put(row, col, c);
    }
    void Box(int rowFrom, int rowTo, int from, int to, char c) {
        for (int r = rowFrom; r <= rowTo; ++r)
            Line(r, from, to, c);
    }
    int width() const { return static_cast<int>(rows_.front().size()); }
    // The rows as a map holds them: a row that ends in spaces ends in the padding mark instead.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out = rows_;
        for (std::string& r : out) {
            // With a width of 6, "#  #  " becomes "#  #." and a row of spaces becomes "."; a row
            // drawn up to its last column stays as it is.
            while (!r.empty() && r.back() == ' ')
                r.pop_back();
            if (static_cast<int>(r.size()) < width()) r += '.';
        }
        return out;
    }

  private:
    std::vector<std::string> rows_;
};

// Where a sample may go, best first: on a walkway, over a pit, on the floor.
struct Slot {
    int rank;
    int row, column;
};

class Layout {
  public:
    // A Layout serves one call of Draw, since the drawing, `slots_` and `floor_` are not emptied
    // between calls. It keeps references to the settings and the Random, which must outlive it.
    Layout(const Settings& s, platform::Random& random) : s_(s), random_(random), d_(s.rows, s.columns) {}

    Drawing Draw(int samples) {
        Frame();
        // Pieces start 4 columns after the soldier and end before the eighth column ahead of the
        // helicopter: with these at 10 and 100, pieces may take columns 14 to 91.
        int column = s_.soldierColumn + 4;
        const int last = s_.helicopterColumn - 8;
        while (column < last) {
            const int piece = Pick();
            const int width = Place(piece, column, last);
            // Range leaves out its upper end, hence the + 1. The gap is added even after a piece
            // that did not fit, so a narrower one may still be tried further on. Gap columns stay
            // bare floor and are not offered to samples or weapons.
            column += width + random_.Range(s_.gapMin, s_.gapMax + 1);
        }
        // Samples choose before weapons, as both use up the free floor columns. The soldier and
        // the helicopter come last so that nothing overwrites their marks.
        PlaceSamples(samples);
        PlaceWeapons();
        d_.Put(s_.floorRow - 1, s_.soldierColumn, 'S');
        d_.Put(s_.floorRow - 1, s_.helicopterColumn, 'E');
        return d_;
    }

  private:
    // The order counts where parts overlap: the kill row must be drawn over the fill, and the
    // pieces cut into the floor and the fill afterwards.
    void Frame() {
        const int w = s_.columns;
        d_.Line(1, 1, w, '=');
        d_.Line(s_.rows, 1, w, '=');
        d_.Line(s_.floorRow, 1, w, '#');
        d_.Box(s_.fillFrom, s_.fillTo, 1, w, 'H');
        d_.Line(s_.killRow, 1, w, 'x');
        d_.Box(2, s_.floorRow - 1, s_.leftEnd, s_.leftEnd, '|');
        d_.Box(2, s_.floorRow - 1, s_.rightEnd, s_.rightEnd, '|');
        d_.Box(s_.outerKillFrom, s_.outerKillTo, 1, s_.leftEnd - 1, 'x');
        d_.Box(s_.outerKillFrom, s_.outerKillTo, s_.rightEnd + 1, w, 'x');
    }

    // Takes the weights off the roll one by one until it falls inside one. With weights 5, 2, 1,
    // 1, 1 the total is 10; a roll of 7 becomes 2, then 0, which is below the trap's 1, so the
    // result is 2. A weight of 0 is never hit.
    int Pick() {
        int total = 0;
        for (const int w : s_.weights)
            total += w;
        int roll = random_.Range(0, total);
        for (int k = 0; k < 5; ++k) {
            if (roll < s_.weights[static_cast<std::size_t>(k)]) return k;
            roll -= s_.weights[static_cast<std::size_t>(k)];
        }
        return 0;
    }

    // Draws piece `kind` from `column`; returns the columns it takes (0 when it does not fit before `last`).
    int Place(int kind, int column, int last) {
        const int stand = s_.floorRow - 1;
        switch (kind) {
            case 1:  // a pit: the cut faces and a gap between, its dark inside under, and sometimes a sample
                     // over it
                if (column + 4 > last) return 0;
                d_.Put(s_.floorRow, column, ']');
                d_.Line(s_.floorRow, column + 1, column + 2, ' ');
                d_.Put(s_.floorRow, column + 3, '[');
                d_.Box(s_.floorRow + 1, s_.floorRow + s_.pitDepth, column, column + 3, 'U');
                // Over one of the two open columns: a pit at column 20 offers column 21 or 22, two
                // rows above the row he stands in.
                slots_.push_back({1, stand - 2, column + 1 + random_.Range(0, 2)});
                return 4;
            case 2:  // a trap: its slab in the floor over a shallow hole he can jump out of
                if (column + 6 > last) return 0;
                d_.Line(s_.floorRow, column + 1, column + 4, 'T');
                d_.Put(s_.floorRow + 1, column, '|');
                d_.Line(s_.floorRow + 1, column + 1, column + 4, 'U');
                d_.Put(s_.floorRow + 1, column + 5, '|');
                d_.Line(s_.floorRow + 2, column + 1, column + 4, '#');
                // Clears the fill beneath the hole's own floor; with a pitDepth under 3 there is
                // nothing to clear.
                d_.Box(s_.floorRow + 3, s_.floorRow + s_.pitDepth, column + 1, column + 4, ' ');
                return 6;
            case 3:  // a barricade to shoot down
                if (column + 3 > last) return 0;
                // The middle of the three columns, so that one stays free on either side.
                d_.Put(stand, column + 1, 'B');
                return 3;
            case 4:
                return Building(column, last);
            default:
                return Run(column, last);
        }
    }

    int Run(int column, int last) {
        // Cut to the columns left before `last`, so a run still fits where the other pieces do
        // not. Building counts on this when it falls back to a run.
        const int length = std::min(random_.Range(s_.runMin, s_.runMax + 1), last - column);
        if (length <= 0) return 0;
        const int stand = s_.floorRow - 1;
        for (int c = column; c < column + length; ++c)
            floor_.push_back(c);
        if (!s_.hazards.empty() && length >= 3 && random_.Value() < s_.hazardChance) {
            // Never the first or last column of the run: 5 columns from column 20 put the hazard
            // at 21, 22 or 23. With fewer than 3 there would be no column to choose, hence the
            // length test.
            const int at = column + random_.Range(1, length - 1);
            d_.Put(
                stand, at,
                s_.hazards[static_cast<std::size_t>(random_.Range(0, static_cast<int>(s_.hazards.size())))]);
            // Keeps samples and weapons off the hazard and off the columns right beside it.
            std::erase_if(floor_, [at](int c) { return c >= at - 1 && c <= at + 1; });
        }
        return length;
    }

    // One-way steps a metre apart up to a walkway with the zombies' climbable wall above and below it.
    int Building(int column, int last) {
        // Drawn before the fit is known, so a building that turns into a run has still used up one
        // random number.
        const int walkway = random_.Range(s_.buildingMin, s_.buildingMax + 1);
        // The 12 columns hold the steps: 6 for the first, 1 left open, 5 for the second.
        const int width = 12 + walkway;
        if (column + width > last) return Run(column, last);
        // With floorRow 20 the steps are in rows 18 and 16 and the deck in row 14. The wall then
        // fills rows 2 to 12 and 15 to 18, which leaves row 13 clear above the deck and row 19
        // clear above the floor.
        const int step1 = s_.floorRow - 2, step2 = s_.floorRow - 4, deck = s_.floorRow - 6;
        d_.Line(step1, column, column + 5, '-');
        d_.Line(step2, column + 7, column + 11, '-');
        const int from = column + 12, to = column + width - 1;
        d_.Line(deck, from, to, '-');
        d_.Box(2, deck - 2, from, to, 'H');
        d_.Box(deck + 1, s_.floorRow - 2, from, to, 'H');
        d_.Put(deck - 8, from + walkway / 3, 'W');
        d_.Put(deck + 2, from + 2 * walkway / 3, 'W');
        slots_.push_back({0, deck - 1, from + random_.Range(2, walkway - 2)});
        // The place on the first step has the last rank: it is used after walkways and pits, but
        // before the bare floor.
        slots_.push_back({2, step1 - 1, column + 2});
        // The roll comes before the test for hazards, so it uses up a number even when none are
        // listed. Swapping the two would change the levels that such settings give.
        if (random_.Value() < s_.hazardChance && !s_.hazards.empty()) d_.Put(deck - 1, to - 2, 'r');
        // Only the floor under the deck is offered, not the floor under the steps.
        for (int c = from; c < to; ++c)
            floor_.push_back(c);
        return width;
    }

    void PlaceSamples(int count) {
        // Best places first, in the order of the level within a rank.
        std::stable_sort(slots_.begin(), slots_.end(),
                         [](const Slot& a, const Slot& b) { return a.rank < b.rank; });
        int placed = 0;
        for (const Slot& slot : slots_) {
            if (placed == count) break;
            d_.Put(slot.row, slot.column, 'v');
            ++placed;
        }
        // Then on the floor, spread along the level.
        while (placed < count && !floor_.empty()) {
            const auto i = static_cast<std::size_t>(random_.Range(0, static_cast<int>(floor_.size())));
            const int c = floor_[i];
            // Taking out the neighbours too keeps floor samples apart: one at column 30 rules out
            // 29 to 31. This can use up the columns early, and then fewer than `count` samples are
            // placed.
            std::erase_if(floor_, [c](int f) { return f >= c - 1 && f <= c + 1; });
            d_.Put(s_.floorRow - 1, c, 'v');
            ++placed;
        }
    }

    void PlaceWeapons() {
        for (const auto& [c, chance] :
             {std::pair<char, float>{'G', s_.shotgunChance}, {'R', s_.rifleChance}}) {
            // With no free column left there is nothing to index, so the weapon is skipped without
            // a roll.
            if (floor_.empty() || random_.Value() >= chance) continue;
            // The shotgun in the first half of the level, the rifle anywhere.
            const int half =
                c == 'G' ? std::max(1, static_cast<int>(floor_.size()) / 2) : static_cast<int>(floor_.size());
            // `floor_` is still in level order, since columns were added from left to right and
            // erase_if keeps their order. Of 9 free columns, the shotgun gets one of the first 4.
            const int at = floor_[static_cast<std::size_t>(random_.Range(0, half))];
            std::erase_if(floor_, [at](int f) { return f >= at - 1 && f <= at + 1; });
            d_.Put(s_.floorRow - 1, at, c);
        }
    }

    const Settings& s_;
    platform::Random& random_;
    Drawing d_;
    std::vector<Slot> slots_;
    std::vector<int> floor_;  // free floor columns (row above the floor) for samples and weapons
};

}  // namespace

GeneratedLevel GenerateLevel(const std::filesystem::path& dataDir, std::uint64_t seed) {
    const Settings s = ReadSettings(dataDir);
    platform::Random random(seed);
    GeneratedLevel level;
    const auto& [legend, sceneName] =
        s.themes[static_cast<std::size_t>(random.Range(0, static_cast<int>(s.themes.size())))];
    level.theme = legend;
    level.mission =
        s.missions[static_cast<std::size_t>(random.Range(0, static_cast<int>(s.missions.size())))];

    const std::string missionLabel = "data/missions/" + level.mission + ".json";
    const auto mission =
        platform::ReadJsonFile(dataDir / "missions" / (level.mission + ".json"), missionLabel);
    // The order of these tests matters, as each one relies on those before it; the value is read
    // only once it is known to be an integer.
    if (!mission || !mission->is_object() || !mission->contains("collectExamplesMission") ||
        !(*mission)["collectExamplesMission"].is_number_integer())
        throw platform::DataError(kFile, "", "missions",
                                  "refers to " + missionLabel + ", which has no collectExamplesMission");
    // A collectExamplesMission of 5 with 2 spare asks Layout for 7 samples; a negative number
    // counts as 0.
    const int samples = std::max((*mission)["collectExamplesMission"].get<int>(), 0) + s.spareSamples;

    const std::string sceneLabel = "data/scenes/" + sceneName + ".json";
    auto scene = platform::ReadJsonFile(dataDir / "scenes" / (sceneName + ".json"), sceneLabel);
    if (!scene || !scene->is_object() || !scene->contains("objects") || !scene->contains("map"))
        throw platform::DataError(kFile, "", "themes.scene",
                                  "refers to " + sceneLabel + ", which is not a drawn level");

    Layout layout(s, random);
    level.rows = layout.Draw(samples).Rows();

    // The theme's level lends everything but its drawing; the level plays the mission picked.
    json& map = (*scene)["map"];
    if (map.contains("tiled") && map["tiled"].is_string()) {
        // A level drawn in Tiled keeps its frame in the map's properties: the drawing made here takes it.
        const std::string tmjLabel = "data/maps/" + map["tiled"].get<std::string>() + ".tmj";
        const auto tmj =
            platform::ReadJsonFile(dataDir / "maps" / (map["tiled"].get<std::string>() + ".tmj"), tmjLabel);
        if (!tmj || !tmj->is_object())
            throw platform::DataError(kFile, "", "themes.scene",
                                      "refers to " + sceneLabel + ", whose map " + tmjLabel + " is missing");
        // The origin falls back to 0 on an axis the map does not give, while `cell` keeps the
        // scene's own value if the map names none.
        json origin = json::array({0, 0});
        if (tmj->contains("properties") && (*tmj)["properties"].is_array())
            for (const json& p : (*tmj)["properties"]) {
                if (!p.is_object() || !p.contains("value") || !p["value"].is_number()) continue;
                const std::string name = p.value("name", "");
                if (name == "cell") map["cell"] = p["value"];
                if (name == "originX") origin[0] = p["value"];
                if (name == "originY") origin[1] = p["value"];
            }
        map["origin"] = origin;
        map.erase("tiled");
    }
    map.erase("file");
    map["rows"] = level.rows;
    // Replaces any legends the scene had, so that the characters Layout wrote are read by the
    // picked theme's legend alone.
    map["legends"] = json::array({legend});
    (*scene)["comment"] = "Made by the level generator from seed " + std::to_string(seed) + ": the " +
                          legend + " theme (the scene of level " + sceneName + "), mission " + level.mission +
                          ".";
    // Every MissionsManager in the scene gets the mission. Without one the level could not be tied
    // to the mission its samples were counted for, so the fault names the scene file, not the
    // generator's.
    bool missionSet = false;
    for (json& object : (*scene)["objects"])
        if (object.contains("components"))
            for (json& component : object["components"])
                if (component.value("type", "") == "MissionsManager") {
                    component["ownMission"] = level.mission;
                    missionSet = true;
                }
    if (!missionSet)
        throw platform::DataError(sceneLabel, "", "", "no MissionsManager for the generated level's mission");
    // Comes last because `map` refers into the scene, and the edits above change it in place.
    level.scene = std::move(*scene);
    return level;
}

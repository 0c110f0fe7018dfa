/*
 * Checks a level without running a frame: it loads the scene into a world of its own, collects
 * setup faults, then searches for routes the soldier can take. CheckLevel drives it all. Places
 * works out how the scene's things are to be named, by map cell or by world position, and reports
 * short map rows while doing so. The mission is resolved and checked next, then each sample,
 * weapon and helicopter zone becomes a goal that Reachability is asked about. A load failure, a
 * missing soldier or a start with no footing ends the check early, because the later steps depend
 * on them.
 */
#include "level/level_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/game_manager.hpp"
#include "game/level_makers.hpp"
#include "game/mission.hpp"
#include "game/missions_manager.hpp"
#include "game/reachability.hpp"
#include "level/helicopter_controller.hpp"
#include "level/scene_grid.hpp"
#include "level/soldier_mover.hpp"
#include "pickups/collectible_controller.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/core/class_info.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/level_map.hpp"
#include "platform/scenes/scene_makers.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The padding mark: a row drawn shorter than the map ends in it, to say that the rest of it is empty
// on purpose (editors drop the spaces at a line's end, and a row cut short by mistake looks the same).
constexpr char kPadding = '.';

// Gives nothing both for a file that cannot be opened and for one that is not valid JSON, so
// callers cannot tell the two apart. They treat either as "no document" and leave the naming of
// the fault to others.
std::optional<json> ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    try {
        return json::parse(in);
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

// Opened in binary so that the bytes arrive unchanged, line ends included. An empty file gives an
// empty string, which differs from the empty optional of a file that cannot be opened.
std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rounds to one decimal, so 12.34 gives "12.3". Describe uses it for seconds as well as for
// lengths.
std::string Metres(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

// Where a level's things are named: the drawn map's rows and columns, or a scene's world positions.
class Places {
  public:
    // `made`: the document of a scene the game makes (a generated level), or null for a scene file.
    Places(const fs::path& dataDir, const std::string& scene, const json* made,
           std::vector<std::string>& faults)
        : sceneLabel_(made ? "generated scene '" + scene + "'" : "data/scenes/" + scene + ".json") {
        // A generated scene has no file to read, so its document is copied from memory; the
        // pointer is not kept after construction. Without a "map" object the constructor stops
        // here with drawn_ still false, and things are then named by object and position.
        const auto doc = made ? std::optional<json>(*made) : ReadJson(dataDir / "scenes" / (scene + ".json"));
        if (!doc || !doc->is_object() || !doc->contains("map") || !(*doc)["map"].is_object()) return;
        const json& description = (*doc)["map"];
        // A Tiled map brings its own cell size and origin in its file, so the "cell" and "origin"
        // entries of the scene are not read for it.
        if (description.contains("tiled") && description["tiled"].is_string()) {
            ReadTiled(dataDir, description["tiled"].get<std::string>());
            return;
        }
        if (description.contains("cell") && description["cell"].is_number())
            cell_ = description["cell"].get<float>();
        if (description.contains("origin") && description["origin"].is_array() &&
            description["origin"].size() == 2 && description["origin"][0].is_number() &&
            description["origin"][1].is_number())
            origin_ = {description["origin"][0].get<float>(), description["origin"][1].get<float>()};
        std::optional<std::string> text;
        if (description.contains("file") && description["file"].is_string()) {
            label_ = "data/maps/" + description["file"].get<std::string>() + ".map";
            text = ReadText(dataDir / "maps" / (description["file"].get<std::string>() + ".map"));
        } else if (description.contains("rows") && description["rows"].is_array()) {
            label_ = sceneLabel_ + " (map rows)";
            text.emplace();
            // Inline rows are joined into the same text form as a map file, so one reader and one
            // row check serve both. Entries that are not strings are skipped.
            for (const json& r : description["rows"])
                if (r.is_string()) *text += r.get<std::string>() + "\n";
        }
        if (!text) return;
        try {
            // This throws on a malformed map, before drawn_ is set. The label then stays the
            // scene's, and rows_ is not used for naming.
            const platform::LevelMap map = platform::ReadLevelMap(*text, label_);
            drawn_ = true;
            rows_ = static_cast<int>(map.rows.size());
            // The longest row sets the width that the others are measured against.
            std::size_t width = 0;
            for (const std::string& r : map.rows)
                width = std::max(width, r.size());
            for (std::size_t r = 0; r < map.rows.size(); ++r) {
                const std::string& row = map.rows[r];
                // A row passes if it is full width or ends in the padding mark. In a map 40 wide,
                // a row of 37 characters with no mark at its end is reported at column 38, the
                // first one it lacks. An empty row is reported at column 1.
                if (row.size() == width || (!row.empty() && row.back() == kPadding)) continue;
                faults.push_back(label_ + ": row " + std::to_string(r + 1) + ", column " +
                                 std::to_string(row.size() + 1) + ": the row stops short of the map's " +
                                 std::to_string(width) + " columns; end a shorter row with '" + kPadding +
                                 "' to say the rest of it is empty");
            }
        } catch (const platform::DataError&) {
            // The load that follows names it.
        }
    }

    // A Tiled map's size and frame (its faults are the load's to name).
    void ReadTiled(const fs::path& dataDir, const std::string& name) {
        // Returns quietly when the file is unreadable or has no whole-number height. Rows cannot
        // be numbered from the top without that height, so drawn_ stays false and the scene's
        // label is used.
        const auto doc = ReadJson(dataDir / "maps" / (name + ".tmj"));
        if (!doc || !doc->is_object() || !doc->contains("height") || !(*doc)["height"].is_number_integer())
            return;
        label_ = "data/maps/" + name + ".tmj";
        tiled_ = drawn_ = true;
        rows_ = (*doc)["height"].get<int>();
        // One world unit per tile unless a "cell" property below says otherwise. It is set before
        // the loop so that the property can override it.
        cell_ = 1.0f;
        if (doc->contains("properties") && (*doc)["properties"].is_array())
            for (const json& p : (*doc)["properties"]) {
                // The value must be known to be a number before it is converted, as a map may
                // carry text or boolean properties of its own. Those are passed over.
                if (!p.is_object() || !p.contains("value") || !p["value"].is_number() || !p.contains("name"))
                    continue;
                const float v = p["value"].get<float>();
                if (p["name"] == "cell") cell_ = v;
                if (p["name"] == "originX") origin_.x = v;
                if (p["name"] == "originY") origin_.y = v;
            }
    }

    bool drawn() const { return drawn_; }
    float cell() const { return cell_; }
    platform::Vec2 origin() const { return origin_; }
    // The file the level's things are drawn in (or the scene file).
    const std::string& label() const { return drawn_ ? label_ : sceneLabel_; }

    // "data/maps/3.map: row 17, column 11" for the cell holding a point; "data/scenes/0.json: object
    // 'NAME' at (x, y)" for a scene without a map.
    std::string Of(const platform::GameObject& object, platform::Vec2 point) const {
        // Without a map there is no cell to count, and cell_ may still be 0, so this branch must
        // come before the divisions below.
        if (!drawn_) {
            return sceneLabel_ + ": object '" + object.name() + "' at (" + Metres(point.x) + ", " +
                   Metres(point.y) + ")";
        }
        // Counts cells upwards from the origin, while map rows count downwards from the top. With
        // 20 rows, cell 1 and origin 0, a point at y = 3 is 3 cells up: row 17 of a drawn map, or
        // tile row 16 counted from 0. The added thousandth keeps a point on a cell's edge, stored
        // as 2.9999, from falling into the cell below.
        const int up = static_cast<int>(std::floor((point.y - origin_.y) / cell_ + 1e-3f));
        const int across = static_cast<int>(std::floor((point.x - origin_.x) / cell_ + 1e-3f));
        // Tiled counts tiles from 0, the top-left one (0, 0).
        if (tiled_)
            return label_ + ": tile (" + std::to_string(across) + ", " + std::to_string(rows_ - up - 1) + ")";
        return label_ + ": row " + std::to_string(rows_ - up) + ", column " + std::to_string(across + 1);
    }

  private:
    std::string sceneLabel_;
    // Set while a map is being read, but label() gives it out only once drawn_ is true.
    std::string label_;
    bool drawn_ = false;
    bool tiled_ = false;
    // The map's height in cells, needed to turn a height above the origin into a row counted from
    // the top.
    int rows_ = 0;
    float cell_ = 0.0f;
    platform::Vec2 origin_;
};

// Takes the object's position as the point where he or it stands, dropping z. Both the route
// search and the fault lines work from this point.
platform::Vec2 Feet(const platform::GameObject& object) {
    const platform::Vec3 p = object.transform().position();
    return {p.x, p.y};
}

// The first enabled trigger on the object itself: what picks it up, or the helicopter's win zone.
const platform::Collider* TriggerOf(const platform::GameObject& object) {
    std::vector<platform::Collider*> colliders;
    object.GetComponents(colliders);
    for (const platform::Collider* c : colliders)
        if (c->isTrigger && c->enabled()) return c;
    return nullptr;
}

// The fastest route that puts his body in the box, and its time; the box's cells shrink by a millimetre
// so that a box ending on a cell's edge does not reach into the next.
std::optional<std::vector<Move>> RouteInto(const Reachability& reach, const LevelGrid& grid,
                                           const platform::Bounds& box) {
    // Starts at kNever, so a cell that cannot be reached never passes the strict comparison below.
    // If nothing passes, there is no route and the row and column are not used.
    float best = Reachability::kNever;
    int bestRow = 0, bestColumn = 0;
    // Row numbers grow downwards, so the loop runs from the box's top edge to its bottom edge.
    // When two cells take equally long, the first one met is kept: the upper one, then the one
    // further left.
    for (int r = grid.RowAt(box.max().y - 1e-3f); r <= grid.RowAt(box.min().y + 1e-3f); ++r)
        for (int c = grid.ColumnAt(box.min().x + 1e-3f); c <= grid.ColumnAt(box.max().x - 1e-3f); ++c)
            if (const float s = reach.SecondsToTouch(r, c); s < best) {
                best = s;
                bestRow = r;
                bestColumn = c;
            }
    if (best == Reachability::kNever) return std::nullopt;
    // The cheap time query picks the cell first; the route itself is built once, for the winner.
    return reach.RouteToTouch(bestRow, bestColumn);
}

std::string Describe(const std::vector<Move>& route, float cell) {
    float metres = 0.0f, seconds = 0.0f;
    int jumps = 0, drops = 0, breaks = 0;
    for (const Move& m : route) {
        // Adds the column and row steps rather than the straight line: 3 columns across and 1 row
        // up with cells of 0.5 count as 2 m.
        metres += (std::abs(m.to.column - m.from.column) + std::abs(m.to.row - m.from.row)) * cell;
        seconds += m.seconds;
        // The comparisons add 1 when true and 0 when false, so each counter holds the number of
        // moves of its kind.
        jumps += m.kind == Move::Kind::jump;
        drops += m.kind == Move::Kind::drop;
        breaks += m.kind == Move::Kind::breakThrough;
    }
    std::string out = Metres(metres) + " m, " + Metres(seconds) + " s, " + std::to_string(jumps) + " jumps";
    // Drops and barricades are mentioned only when the route has them, while the jump count is
    // printed even when it is 0.
    if (drops) out += ", " + std::to_string(drops) + " drops";
    if (breaks) out += ", through a barricade";
    return out;
}

std::optional<int> SceneNumber(const std::string& scene) {
    // Takes one to three decimal digits and nothing else, so "7" and "007" both give 7 while "12a"
    // and "1000" give no number. The length limit also keeps std::stoi within the range of int.
    if (scene.empty() || scene.size() > 3 ||
        !std::all_of(scene.begin(), scene.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(scene);
}

// The mission's file: every described field written (one left out would quietly be 0), and no more
// samples asked than the level places.
void CheckMission(const fs::path& dataDir, const Mission& mission, int samplesPlaced, LevelCheck& out) {
    const std::string label = "data/missions/" + mission.name + ".json";
    const auto doc = ReadJson(dataDir / "missions" / (mission.name + ".json"));
    // The written file is compared with the described fields, because a loaded Mission cannot show
    // whether a 0 was written or left out. If the file cannot be read, this part is skipped and
    // the sample count is still checked.
    if (doc && doc->is_object()) {
        if (const platform::ClassInfo* info = platform::ClassRegistry::Get().Find<Mission>())
            for (const platform::FieldInfo& f : info->fields)
                if (!doc->contains(f.name))
                    out.faults.push_back(label + ": field '" + f.name +
                                         "' is missing (the game would take it as 0)");
    }
    // Asking for fewer samples than are placed is allowed: 3 of 5 passes, 5 of 3 is a fault.
    if (mission.collectExamplesMission > samplesPlaced)
        out.faults.push_back(label + ": field 'collectExamplesMission' asks for " +
                             std::to_string(mission.collectExamplesMission) + " samples; the level places " +
                             std::to_string(samplesPlaced));
}

}  // namespace

LevelCheck CheckLevel(const fs::path& dataDir, const std::string& scene, std::optional<int> level) {
    LevelCheck out;
    // Declared before the world, which is given its address. Locals are destroyed in reverse
    // order, so the store outlives the world.
    platform::SettingsStore store;
    platform::World world(dataDir, 1);
    world.setStore(&store);
    platform::InstallStandardSystems(world);
    InstallLevelMakers(world);
    json made;
    bool generated = false;
    try {
        // Make tells whether the scene is a generated one; if so, its document is left in `made`,
        // which Places reads instead of a scene file.
        generated = platform::SceneMakers::Of(world).Make(scene, made);
    } catch (const platform::DataError& e) {
        out.faults.push_back(e.what());
        return out;
    }
    // Built before the scene is loaded, so faults about short rows are in the list even when the
    // load then fails.
    const Places places(dataDir, scene, generated ? &made : nullptr, out.faults);
    const std::string sceneLabel =
        generated ? "generated scene '" + scene + "'" : "data/scenes/" + scene + ".json";
    try {
        // The game manager lives in this template, and its mission list and levelCount are needed
        // below.
        world.Instantiate(platform::Template{world.templates().Get("Persistent"), "Persistent"}, {});
    } catch (const platform::DataError& e) {
        out.faults.push_back(e.what());
        return out;
    }
    if (const auto error = world.LoadSceneNow(scene)) {
        out.faults.push_back(error->what());
        return out;
    }

    // The game manager's list of levels holds this one, and levelCount lets the player choose it; a
    // scene with a mission of its own (a generated level) plays that one.
    const GameManager* gm = GameManager::Registered(world);
    const MissionsManager* missions = world.FindObjectOfType<MissionsManager>();
    const std::string persistent = "data/templates/Persistent.json: object 'GameManager'";
    const Mission* mission = missions ? missions->ownMission : nullptr;
    // A level given by the caller comes first. Otherwise a scene named "3" is taken as level 3,
    // unless it has its own mission. A name that is not a number leaves the level unset.
    if (!level && !mission) level = SceneNumber(scene);
    // Turned false once the level is reported as outside the list, so that the same cause is not
    // reported again as a missing mission.
    bool listed = true;
    if (gm) {
        const int count = static_cast<int>(gm->missionList.size());
        // Levels count from 0, so with 10 missions levelCount must be 9.
        if (gm->levelCount != count - 1)
            out.faults.push_back(persistent + ", field 'levelCount': " + std::to_string(gm->levelCount) +
                                 " is not the index of the last of the " + std::to_string(count) +
                                 " missions in 'missionList' (" + std::to_string(count - 1) + ")");
        // The first test also guards the index into missionList further down: with 10 missions,
        // level 10 is reported here and not looked up.
        if (level && (*level >= count || *level > gm->levelCount)) {
            listed = false;
            out.faults.push_back(sceneLabel + ": level " + std::to_string(*level) +
                                 " is not in the game manager's levels ('missionList' holds " +
                                 std::to_string(count) + ", 'levelCount' is " +
                                 std::to_string(gm->levelCount) + ", in data/templates/Persistent.json)");
        } else if (level && !mission) {
            mission = gm->missionList[static_cast<std::size_t>(*level)];
        }
    }
    std::vector<ExampleController*> samples;
    world.FindObjectsOfType(samples);
    if (listed && (!missions || !mission))
        out.faults.push_back(sceneLabel +
                             ": no mission: the level needs a MissionsManager and a level number with a "
                             "mission in the game manager's 'missionList' (or a mission of its own)");
    else if (mission)
        CheckMission(dataDir, *mission, static_cast<int>(samples.size()), out);

    std::vector<MyPlayerController*> soldiers;
    world.FindObjectsOfType(soldiers);
    if (soldiers.empty()) out.faults.push_back(places.label() + ": no soldier: draw 'S' once");
    // The first soldier found is the one whose routes are tested; each further one gets a line of
    // its own.
    for (std::size_t i = 1; i < soldiers.size(); ++i)
        out.faults.push_back(places.Of(soldiers[i]->gameObject(), Feet(soldiers[i]->gameObject())) +
                             ": a second soldier; a level has one");

    std::vector<HelicopterController*> helicopters;
    world.FindObjectsOfType(helicopters);
    if (helicopters.empty()) out.faults.push_back(places.label() + ": no helicopter to leave by");
    // The pointers refer to objects owned by the world, which lives until the function returns. A
    // sample or weapon with no enabled trigger keeps a null zone and is later reported as out of
    // reach.
    struct Goal {
        std::string what;
        const platform::GameObject* object;
        const platform::Collider* zone;
    };
    std::vector<Goal> goals;
    for (const ExampleController* s : samples)
        goals.push_back(
            {"sample '" + s->gameObject().name() + "'", &s->gameObject(), TriggerOf(s->gameObject())});
    std::vector<WeaponItemController*> weapons;
    world.FindObjectsOfType(weapons);
    for (const WeaponItemController* w : weapons)
        goals.push_back(
            {"weapon '" + w->gameObject().name() + "'", &w->gameObject(), TriggerOf(w->gameObject())});
    for (const HelicopterController* h : helicopters) {
        // A helicopter without a zone is reported here and not made a goal, so it does not get a
        // second line for being out of reach.
        const platform::Collider* zone = TriggerOf(h->gameObject());
        if (!zone)
            out.faults.push_back(places.Of(h->gameObject(), Feet(h->gameObject())) +
                                 ": the helicopter has no win zone (a trigger collider on its object)");
        else
            goals.push_back({"the helicopter", &h->gameObject(), zone});
    }
    // The route search needs a starting point, so without a soldier the check ends with the faults
    // found so far.
    if (soldiers.empty()) return out;

    const MyPlayerController& soldier = *soldiers.front();
    // A scene without a map has no cell size of its own, so the width of the soldier's standing
    // collider serves as the grid step, with the grid's origin at zero.
    const float cell = places.drawn() ? places.cell() : soldier.movementSettings.colliderSizeStandUp.x;
    // A mask with one bit for each of the soldier's two layer numbers; numbers 8 and 9 would give
    // 256 + 512 = 768.
    const unsigned layers = 1u << soldier.playerOnTheGround | 1u << soldier.playerInAir;
    const LevelGrid grid =
        SceneGrid(world, cell, places.drawn() ? places.origin() : platform::Vec2{}, layers);
    const Reachability reach(grid, SoldierMover(soldier), Feet(soldier.gameObject()));
    // With no footing at the start, no route can begin. One fault for the cause replaces a line
    // for each goal.
    if (!reach.started()) {
        out.faults.push_back(places.Of(soldier.gameObject(), Feet(soldier.gameObject())) +
                             ": nothing holds the soldier up where he starts");
        return out;
    }
    for (const Goal& g : goals) {
        const platform::Vec2 at = Feet(*g.object);
        // The route aims at the trigger's bounds, while the line printed names the cell of the
        // object's own position; the two can differ for a large or offset trigger. Each goal ends
        // as either one fault or one route.
        const auto route = g.zone ? RouteInto(reach, grid, g.zone->bounds()) : std::nullopt;
        if (!route) {
            out.faults.push_back(places.Of(*g.object, at) + ": " + g.what + " is out of the soldier's reach");
            continue;
        }
        out.routes.push_back(places.Of(*g.object, at) + ": " + g.what + ": " + Describe(*route, grid.cell()));
    }
    return out;
}

/*
 * Turns a scene name into an uncommitted tree of objects, or only into the object descriptions its
 * map makes. The name is checked, then resolved to a made scene or a JSON file, whose top-level
 * keys are checked. The map, drawn in characters or in Tiled, is expanded through its legends into
 * descriptions of the same form as the hand-written ones, and one FileLoader builds both into one
 * SceneBuild, hand-written first. Faults leave as exceptions that carry a label for the data they
 * concern, so a partly built scene is not returned.
 */
#include "platform/scenes/scene_loader.hpp"

#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/file_loader.hpp"
#include "platform/scenes/json_file.hpp"
#include "platform/scenes/level_map.hpp"
#include "platform/scenes/scene_makers.hpp"
#include "platform/scenes/tiled_map.hpp"

namespace platform {

namespace {

bool PlainName(const std::string& name) {
    return PlainNameFault(name).empty();
}

// The drawing of a level: inline "rows" in the scene file, or data/maps/NAME.map.
LevelMap ReadSceneMap(World& world, const nlohmann::json& description, const std::string& sceneLabel) {
    if (!description.is_object()) throw DataError(sceneLabel, "map", "", "expected an object");
    // Equal answers mean both keys or neither, so one test refuses the two wrong cases. Past it
    // exactly one is present, which the lookup of "file" below relies on: [] on a const json needs
    // an existing key.
    if (description.contains("rows") == description.contains("file"))
        throw DataError(sceneLabel, "map", "", "give either \"rows\" or \"file\"");
    if (description.contains("rows")) {
        const auto& rows = description["rows"];
        if (!rows.is_array()) throw DataError(sceneLabel, "map", "rows", "expected a list of texts");
        std::string text;
        for (const auto& r : rows) {
            if (!r.is_string()) throw DataError(sceneLabel, "map", "rows", "expected a list of texts");
            // Each row ends in a newline, so ["##", ".."] becomes two lines of text and goes
            // through the same ReadLevelMap checks as a map file.
            text += r.get<std::string>() + "\n";
        }
        return ReadLevelMap(text, sceneLabel + " (map rows)");
    }
    if (!description["file"].is_string() || !PlainName(description["file"].get<std::string>()))
        throw DataError(sceneLabel, "map", "file", "expected the plain name of a file in data/maps");
    const std::string name = description["file"].get<std::string>();
    const std::string label = "data/maps/" + name + ".map";
    auto text = ReadDataFile(world.dataDir() / "maps" / (name + ".map"), label);
    if (!text) throw DataError(sceneLabel, "map", "file", "refers to " + label + ", which does not exist");
    return ReadLevelMap(*text, label);
}

// The shared legends a map names ("legends": ["city", ...]), from data/maps/legends/.
std::vector<SharedLegend> ReadSharedLegends(World& world, const nlohmann::json& description,
                                            const std::string& sceneLabel) {
    std::vector<SharedLegend> out;
    if (!description.contains("legends")) return out;
    const auto& names = description["legends"];
    if (!names.is_array()) throw DataError(sceneLabel, "map", "legends", "expected a list of legend names");
    for (const auto& n : names) {
        if (!n.is_string() || !PlainName(n.get<std::string>()))
            throw DataError(sceneLabel, "map", "legends",
                            "expected plain names of files in data/maps/legends");
        const std::string label = "data/maps/legends/" + n.get<std::string>() + ".json";
        auto doc =
            ReadJsonFile(world.dataDir() / "maps" / "legends" / (n.get<std::string>() + ".json"), label);
        if (!doc)
            throw DataError(sceneLabel, "map", "legends", "refers to " + label + ", which does not exist");
        if (!doc->is_object() || !doc->contains("legend"))
            throw DataError(label, "", "legend", "expected an object with a \"legend\"");
        for (auto& [key, value] : doc->items())
            if (key != "legend" && key != "comment" && key != "version")
                throw DataError(label, "", key, "unknown key of a legend file");
        // Legends keep the order in which they are listed; a name listed twice is read and
        // appended twice.
        out.push_back({label, (*doc)["legend"]});
    }
    return out;
}

// A level drawn in Tiled: data/maps/NAME.tmj, its tilesets beside it.
TiledMap ReadSceneTiledMap(World& world, const nlohmann::json& description, const std::string& sceneLabel) {
    // ExpandMap has already found the "tiled" key; without it, [] on a const json would have no
    // defined result.
    if (!description["tiled"].is_string() || !PlainName(description["tiled"].get<std::string>()))
        throw DataError(sceneLabel, "map", "tiled", "expected the plain name of a .tmj file in data/maps");
    const std::string name = description["tiled"].get<std::string>();
    const std::string label = "data/maps/" + name + ".tmj";
    auto text = ReadDataFile(world.dataDir() / "maps" / (name + ".tmj"), label);
    if (!text) throw DataError(sceneLabel, "map", "tiled", "refers to " + label + ", which does not exist");
    const std::filesystem::path folder = world.dataDir() / "maps";
    return ReadTiledMap(*text, label, [&](const std::string& path) -> std::optional<std::string> {
        // Tilesets lie in data/maps or under it: no way out of the data folder, no absolute paths.
        const std::filesystem::path p(path);
        if (path.empty() || p.is_absolute() || path.find('\\') != std::string::npos) return std::nullopt;
        // Parts are compared whole: "a..b/x" goes on, while "../x" and "./x" give nullopt, the
        // same answer as the refusals above.
        for (const auto& part : p)
            if (part == ".." || part == ".") return std::nullopt;
        return ReadDataFile(folder / p, "data/maps/" + path, "tileset");
    });
}

// The shared legend a Tiled map's "theme" property names.
std::vector<SharedLegend> ReadThemeLegend(World& world, const TiledMap& map) {
    const std::string field = "property 'theme'";
    if (!PlainName(map.theme))
        throw DataError(map.label, "", field, "expected the plain name of a legend in data/maps/legends");
    const std::string label = "data/maps/legends/" + map.theme + ".json";
    // Read here only to learn whether the file exists, so that the fault names the Tiled map's
    // theme property. ReadSharedLegends reads it again, and its own fault would blame a "legends"
    // field the designer never wrote.
    if (!ReadDataFile(world.dataDir() / "maps" / "legends" / (map.theme + ".json"), label))
        throw DataError(map.label, "", field, "names " + label + ", which does not exist");
    // The braces make an object holding a list of one name, so theme "city" becomes {"legends":
    // ["city"]}, the shape ReadSharedLegends takes.
    return ReadSharedLegends(world, nlohmann::json{{"legends", {map.theme}}}, map.label);
}

}  // namespace

namespace {

struct SceneDocument {
    std::string label;
    FileLoader loader;
};

// The scene file (or the made scene) NAME, read and checked at the top level.
SceneDocument OpenScene(World& world, const std::string& name) {
    // Scene names come from data and menus; keep them to plain names so that they cannot reach outside
    // data/scenes.
    if (const std::string fault = PlainNameFault(name); !fault.empty())
        throw DataError("data/scenes/" + QuoteText(name, kNameLimit), "", "",
                        "not a valid scene name: " + fault);
    nlohmann::json made;
    // The makers are asked before the disk, so a made scene wins over a file of the same name.
    const bool generated = SceneMakers::Of(world).Make(name, made);
    const std::string label = generated ? "generated scene '" + name + "'" : "data/scenes/" + name + ".json";
    SceneDocument scene{label, generated ? FileLoader(world, label, std::move(made))
                                         : FileLoader(world, world.dataDir() / "scenes" / (name + ".json"))};
    const auto& doc = scene.loader.document();
    scene.loader.CheckVersion();
    for (auto& [key, value] : doc.items())
        if (key != "version" && key != "objects" && key != "comment" && key != "map")
            throw DataError(label, "", key, "unknown key of a scene file");
    return scene;
}

// The object descriptions the scene's map makes (none without a map). For a Tiled map, `origins` gets
// the Tiled object each comes from, and `mapLabel` the map's file.
nlohmann::json ExpandMap(World& world, const nlohmann::json& doc, const std::string& label,
                         std::vector<std::string>& origins, std::string& mapLabel) {
    if (!doc.contains("map")) return nlohmann::json::array();
    // A map that is not an object falls through to ReadSceneMap, which refuses it with a
    // DataError. Tiled maps must branch off here, because ReadSceneMap accepts only "rows" or
    // "file".
    if (doc["map"].is_object() && doc["map"].contains("tiled")) {
        const TiledMap map = ReadSceneTiledMap(world, doc["map"], label);
        mapLabel = map.label;
        return ExpandTiledMap(map, doc["map"], label, ReadThemeLegend(world, map), &origins);
    }
    const LevelMap map = ReadSceneMap(world, doc["map"], label);
    const auto shared = ReadSharedLegends(world, doc["map"], label);
    nlohmann::json out = ExpandLevelMap(map, doc["map"], label, shared);
    // One empty origin per description keeps the two lists the same length: three objects give
    // three empty strings, and LoadSceneFile can index both with the same i.
    origins.assign(out.size(), std::string());
    return out;
}

}  // namespace

// Stops after expansion: nothing is built and the scene's "objects" are not looked at, so a scene
// without them still gives its map's objects. The origins and the map label serve only fault
// messages while building, so they are dropped here.
nlohmann::json SceneMapObjects(World& world, const std::string& name) {
    SceneDocument scene = OpenScene(world, name);
    std::vector<std::string> origins;
    std::string mapLabel;
    return ExpandMap(world, scene.loader.document(), scene.label, origins, mapLabel);
}

SceneBuild LoadSceneFile(World& world, const std::string& name) {
    SceneDocument scene = OpenScene(world, name);
    FileLoader& loader = scene.loader;
    const auto& doc = loader.document();
    // Owns the objects made so far, so a throw anywhere below frees them.
    SceneBuild build;
    // The list is required even when the map makes everything; an empty one passes.
    if (!doc.contains("objects") || !doc["objects"].is_array())
        throw DataError(scene.label, "", "objects", "expected a list of objects");
    for (const auto& description : doc["objects"])
        loader.BuildObject(description, nullptr, build, false);
    std::vector<std::string> origins;
    std::string mapLabel;
    const nlohmann::json descriptions = ExpandMap(world, doc, scene.label, origins, mapLabel);
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        try {
            loader.BuildObject(descriptions[i], nullptr, build, false);
        } catch (const MissingFileError&) {
            // Passed on unchanged so that the caller still sees its type; the handler below would
            // replace it with a plain DataError.
            throw;
        } catch (const DataError& e) {
            // A fault in what a Tiled object sets names the object where the designer sees it.
            if (origins[i].empty()) throw;
            // Origin O, field 'tag' and message M read "O, field 'tag': M", or "O: M" when the
            // fault has no field. The label becomes the map's file; objects without an origin kept
            // their first fault above.
            throw DataError(
                mapLabel, "", "",
                origins[i] + (e.field().empty() ? "" : ", field '" + e.field() + "'") + ": " + e.message());
        }
    }
    // These come after both loops, so that the checks on `build` see the hand-written and the
    // map's objects together.
    loader.Finish();
    loader.CheckPlacement(build);
    loader.CheckAnimationEvents(build);
    return build;
}

}  // namespace platform

#include "platform/scenes/scene_loader.hpp"

#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/file_loader.hpp"
#include "platform/scenes/json_file.hpp"
#include "platform/scenes/level_map.hpp"
#include "platform/scenes/scene_makers.hpp"

namespace platform {

namespace {

bool PlainName(const std::string& name) {
    return PlainNameFault(name).empty();
}

// The drawing of a level: inline "rows" in the scene file, or data/maps/NAME.map.
LevelMap ReadSceneMap(World& world, const nlohmann::json& description, const std::string& sceneLabel) {
    if (!description.is_object()) throw DataError(sceneLabel, "map", "", "expected an object");
    if (description.contains("rows") == description.contains("file"))
        throw DataError(sceneLabel, "map", "", "give either \"rows\" or \"file\"");
    if (description.contains("rows")) {
        const auto& rows = description["rows"];
        if (!rows.is_array()) throw DataError(sceneLabel, "map", "rows", "expected a list of texts");
        std::string text;
        for (const auto& r : rows) {
            if (!r.is_string()) throw DataError(sceneLabel, "map", "rows", "expected a list of texts");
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
        out.push_back({label, (*doc)["legend"]});
    }
    return out;
}

}  // namespace

SceneBuild LoadSceneFile(World& world, const std::string& name) {
    // Scene names come from data and menus; keep them to plain names so that they cannot reach outside
    // data/scenes.
    if (const std::string fault = PlainNameFault(name); !fault.empty())
        throw DataError("data/scenes/" + QuoteText(name, kNameLimit), "", "",
                        "not a valid scene name: " + fault);
    nlohmann::json made;
    const bool generated = SceneMakers::Of(world).Make(name, made);
    const std::string label = generated ? "generated scene '" + name + "'" : "data/scenes/" + name + ".json";
    FileLoader loader = generated ? FileLoader(world, label, std::move(made))
                                  : FileLoader(world, world.dataDir() / "scenes" / (name + ".json"));
    const auto& doc = loader.document();
    loader.CheckVersion();
    for (auto& [key, value] : doc.items())
        if (key != "version" && key != "objects" && key != "comment" && key != "map")
            throw DataError(label, "", key, "unknown key of a scene file");
    SceneBuild build;
    if (!doc.contains("objects") || !doc["objects"].is_array())
        throw DataError(label, "", "objects", "expected a list of objects");
    for (const auto& description : doc["objects"])
        loader.BuildObject(description, nullptr, build, false);
    if (doc.contains("map")) {
        const LevelMap map = ReadSceneMap(world, doc["map"], label);
        const auto shared = ReadSharedLegends(world, doc["map"], label);
        for (const auto& description : ExpandLevelMap(map, doc["map"], label, shared))
            loader.BuildObject(description, nullptr, build, false);
    }
    loader.Finish();
    loader.CheckPlacement(build);
    loader.CheckAnimationEvents(build);
    return build;
}

}  // namespace platform

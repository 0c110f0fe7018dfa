#include "platform/scenes/scene_loader.hpp"

#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/file_loader.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

SceneBuild LoadSceneFile(World& world, const std::string& name) {
    // Scene names come from data and menus; keep them to plain names so that they cannot reach outside
    // data/scenes.
    if (const std::string fault = PlainNameFault(name); !fault.empty())
        throw DataError("data/scenes/" + QuoteText(name, kNameLimit), "", "",
                        "not a valid scene name: " + fault);
    FileLoader loader(world, world.dataDir() / "scenes" / (name + ".json"));
    const auto& doc = loader.document();
    loader.CheckVersion();
    for (auto& [key, value] : doc.items())
        if (key != "version" && key != "objects" && key != "comment")
            throw DataError("data/scenes/" + name + ".json", "", key, "unknown key of a scene file");
    SceneBuild build;
    if (!doc.contains("objects") || !doc["objects"].is_array())
        throw DataError("data/scenes/" + name + ".json", "", "objects", "expected a list of objects");
    for (const auto& spec : doc["objects"])
        loader.BuildObject(spec, nullptr, build, false);
    loader.Finish();
    loader.CheckPlacement(build);
    return build;
}

}  // namespace platform

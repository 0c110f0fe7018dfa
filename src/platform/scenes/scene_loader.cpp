#include "platform/scenes/scene_loader.hpp"

#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/file_loader.hpp"

namespace platform {

SceneBuild LoadSceneFile(World& world, const std::string& name) {
    // Scene names come from data and menus; keep them to plain names so that they cannot reach outside
    // data/scenes.
    const bool plain =
        !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
    if (!plain) throw DataError("data/scenes/" + name, "", "", "not a valid scene name");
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
    return build;
}

}  // namespace platform

#include "platform/scenes/template_library.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/file_loader.hpp"

namespace platform {

TemplateLibrary::~TemplateLibrary() = default;

GameObject* TemplateLibrary::Get(std::string_view name) {
    if (auto it = roots_.find(name); it != roots_.end()) return it->second;
    const std::string n(name);
    const std::string label = "data/templates/" + n + ".json";
    const bool plain = !n.empty() && n.find_first_of("/\\") == std::string::npos && n != "." && n != "..";
    if (!plain) throw DataError(label, "", "", "not a valid template name");
    if (loading_.contains(name)) throw DataError(label, "", "", "the template contains itself");
    loading_.insert(n);
    struct Done {
        std::set<std::string, std::less<>>& set;
        std::string n;
        ~Done() { set.erase(n); }
    } done{loading_, n};

    FileLoader loader(world_, world_.dataDir() / "templates" / (n + ".json"));
    const auto& doc = loader.document();
    loader.CheckVersion();
    for (auto& [key, value] : doc.items())
        if (key != "version" && key != "object" && key != "comment")
            throw DataError(label, "", key, "unknown key of a template file");
    if (!doc.contains("object")) throw DataError(label, "", "object", "a template file holds one \"object\"");
    SceneBuild build;
    GameObject* root = loader.BuildObject(doc["object"], nullptr, build, true);
    loader.Finish();
    for (auto& o : build.objects) {
        o->MarkTemplate();
        objects_.push_back(std::move(o));
    }
    roots_.emplace(n, root);
    return root;
}

}  // namespace platform

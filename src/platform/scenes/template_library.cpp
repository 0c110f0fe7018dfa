/*
 * Loads a template on its first request and answers later ones from roots_. The name is entered in
 * sizes_ and roots_ after all checks have passed, so a fault found on the way leaves no entry
 * behind. loading_ holds the names in progress, which is how cycles and deep nesting are noticed.
 */
#include "platform/scenes/template_library.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/file_loader.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

TemplateLibrary::~TemplateLibrary() = default;

GameObject* TemplateLibrary::Get(std::string_view name) {
    if (auto it = roots_.find(name); it != roots_.end()) return it->second;
    const std::string n(name);
    if (const std::string fault = PlainNameFault(n); !fault.empty())
        throw DataError("data/templates/" + QuoteText(n, kNameLimit), "", "",
                        "not a valid template name: " + fault);
    const std::string label = "data/templates/" + n + ".json";
    if (loading_.contains(name)) throw DataError(label, "", "", "the template contains itself");
    // With 16 names in progress a seventeenth is refused.
    if (loading_.size() >= kTemplateDepthLimit)
        throw DataError(label, "", "",
                        "templates nest deeper than " + std::to_string(kTemplateDepthLimit) + " levels");
    loading_.insert(n);
    // Takes the name out however the function ends; otherwise a failed load would make the next
    // request look like a template containing itself.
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
    loader.CheckPlacement(build);
    loader.CheckAnimationEvents(build);
    sizes_.emplace(n, Size{build.objects.size(), build.components});
    // Moving the unique_ptrs leaves the objects at their addresses, so root stays valid.
    for (auto& o : build.objects) {
        o->MarkTemplate();
        objects_.push_back(std::move(o));
    }
    roots_.emplace(n, root);
    return root;
}

// A name that has not been loaded gives zero for both counts.
TemplateLibrary::Size TemplateLibrary::SizeOf(std::string_view name) const {
    const auto it = sizes_.find(name);
    return it != sizes_.end() ? it->second : Size{};
}

}  // namespace platform

#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/load_context.hpp"
#include "platform/scenes/scene_build.hpp"

namespace platform {

class World;
class GameObject;
class Component;
struct ClassInfo;
struct FieldInfo;

// Reads one scene or template file into a SceneBuild. Keeps track of the object and field being read, so
// that every fault names the file, the object and the field.
class FileLoader : public LoadContext {
  public:
    // How deep objects may nest through "children" in one file.
    static constexpr int kObjectDepthLimit = 32;
    // Scales (local, and in the world with the parents') stay within this factor.
    static constexpr double kScaleLimit = 1000.0;
    static constexpr double kRotationLimit = 36000.0;  // degrees

    FileLoader(World& world, std::filesystem::path file);
    // A document made in memory (a generated scene), its faults naming `label`.
    FileLoader(World& world, std::string label, nlohmann::json document);

    // Parses the file; throws DataError when it is missing or not JSON.
    const nlohmann::json& document();
    // Builds one object description (and its children) under `parent`.
    GameObject* BuildObject(const nlohmann::json& description, GameObject* parent, SceneBuild& build,
                            bool asTemplate);
    // Runs the deferred reference fix-ups.
    void Finish();
    // Fails on an object whose world position or scale, summed up its parents, leaves the world.
    void CheckPlacement(const SceneBuild& build);
    // Fails on an animation event of an animator's controller that no component of the animator's object
    // answers (operation calls of controls are checked as they are read).
    void CheckAnimationEvents(const SceneBuild& build);
    void CheckVersion();

    [[noreturn]] void Fail(const std::string& message) override;
    AssetLibrary& assets() override;
    GameObject* FindObject(std::string_view id) override;
    void Defer(std::function<void()> fixup) override;
    GameObject* LoadTemplate(std::string_view name) override;
    int LayerByName(std::string_view name) override;

  private:
    void ReadField(const FieldInfo& f, void* object, const nlohmann::json& value);
    void ApplyComponentFields(Component& c, const ClassInfo& info, const nlohmann::json& description,
                              bool skipType);
    void ApplyObjectProperties(GameObject& o, const nlohmann::json& description);
    void AddComponents(GameObject& o, const nlohmann::json& list, SceneBuild& build);
    void ApplyOverrides(GameObject& root, const nlohmann::json& overrides);
    void RegisterId(const std::string& id, GameObject& o);
    // Fails before `build` would hold more than the limits of kBuildObjectLimit and kBuildComponentLimit.
    void Reserve(const SceneBuild& build, std::size_t objects, std::size_t components);
    // Names, tags and ids: bounded, no control characters.
    void CheckObjectText(const std::string& text);

    World& world_;
    std::filesystem::path file_;
    std::string fileLabel_;
    nlohmann::json doc_;
    bool parsed_ = false;
    std::map<std::string, GameObject*, std::less<>> ids_;
    std::string object_;  // path of the object being read
    std::string field_;   // field being read
    int depth_ = 0;       // objects being built, outermost first
    struct Deferred {
        std::string object, field;
        std::function<void()> fn;
    };
    std::vector<Deferred> deferred_;
};

}  // namespace platform

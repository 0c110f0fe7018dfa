/*
 * Turns a JSON document into game objects inside a SceneBuild. BuildObject works recursively: it
 * makes or clones one object, applies its properties, id, components and overrides, then builds
 * its children, while references that may point further on are put off through Defer until Finish
 * runs them. object_ and field_ are shared state that Fail puts into its DataError, so they have
 * to be set before a check that may fail. CheckPlacement and CheckAnimationEvents look at what has
 * been built and so belong after the building.
 */
#include "platform/scenes/file_loader.hpp"

#include <cmath>

#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/core/class_info.hpp"
#include "platform/core/field_codec.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/clone.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"
#include "platform/scenes/template_library.hpp"

namespace platform {

namespace {
// Keys of an object description; anything else is a fault (a misspelt key must not be ignored).
bool IsObjectKey(const std::string& k) {
    return k == "id" || k == "name" || k == "tag" || k == "layer" || k == "active" || k == "position" ||
           k == "rotation" || k == "scale" || k == "components" || k == "children" || k == "template" ||
           k == "override" || k == "comment";
}

// Files are named as "data/..." whatever the data folder is called, so messages read the same everywhere.
std::string Relative(const std::filesystem::path& file, const std::filesystem::path& dataDir) {
    // Lexically: a link must not decide what the file is called (nor hide where it leads).
    const auto rel = file.lexically_normal().lexically_relative(dataDir.lexically_normal());
    // A path that leaves the data folder begins with "..", and one that cannot be made relative
    // comes back empty; both keep their full path. With the data folder "game/assets", the file
    // "game/assets/scenes/a.json" becomes "data/scenes/a.json".
    return rel.empty() || *rel.begin() == ".." ? file.string() : "data/" + rel.string();
}
}  // namespace

FileLoader::FileLoader(World& world, std::filesystem::path file)
    : world_(world), file_(std::move(file)), fileLabel_(Relative(file_, world.dataDir())) {}

FileLoader::FileLoader(World& world, std::string label, nlohmann::json document)
    : world_(world), fileLabel_(std::move(label)), doc_(std::move(document)), parsed_(true) {
    if (!doc_.is_object()) throw DataError(fileLabel_, "", "", "expected a JSON object at the top");
}

// Reads the file on the first call and keeps the result. parsed_ is set only after the top-level
// check, so a call that threw is followed by a fresh read and not by a half-accepted document.
const nlohmann::json& FileLoader::document() {
    if (parsed_) return doc_;
    auto read = ReadJsonFile(file_, fileLabel_);
    if (!read) throw MissingFileError(fileLabel_, "", "", "file not found");
    doc_ = std::move(*read);
    if (!doc_.is_object()) throw DataError(fileLabel_, "", "", "expected a JSON object at the top");
    parsed_ = true;
    return doc_;
}

void FileLoader::CheckVersion() {
    const auto& d = document();
    if (d.contains("version") && (!d["version"].is_number_integer() || d["version"].get<long long>() != 1))
        throw DataError(fileLabel_, "", "version", "unsupported version (this game reads version 1)");
}

void FileLoader::Fail(const std::string& message) {
    throw DataError(fileLabel_, object_, field_, message);
}

AssetLibrary& FileLoader::assets() {
    return world_.assets();
}

GameObject* FileLoader::FindObject(std::string_view id) {
    auto it = ids_.find(id);
    return it != ids_.end() ? it->second : nullptr;
}

// The object and field of this moment are stored with the fix-up, because by the time Finish runs
// it the loader has moved on and a fault would otherwise name the wrong place.
void FileLoader::Defer(std::function<void()> fixup) {
    deferred_.push_back({object_, field_, std::move(fixup)});
}

GameObject* FileLoader::LoadTemplate(std::string_view name) {
    // A bad name is this file's fault, named here rather than as a template file that cannot exist.
    if (const std::string fault = PlainNameFault(name); !fault.empty())
        Fail("not a valid template name: " + fault);
    return world_.templates().Get(name);
}

int FileLoader::LayerByName(std::string_view name) {
    return world_.layers().Find(name);
}

// Belongs after the whole tree is built, so that FindObject also knows ids that stand later in the
// file than the reference. Each fix-up runs under the object and field it was deferred from. A
// fix-up must not call Defer itself, as growing deferred_ would invalidate this loop.
void FileLoader::Finish() {
    for (auto& d : deferred_) {
        object_ = d.object;
        field_ = d.field;
        d.fn();
    }
    deferred_.clear();
    object_.clear();
    field_.clear();
}

void FileLoader::CheckObjectText(const std::string& text) {
    if (text.size() > kNameLimit) Fail("a text longer than " + std::to_string(kNameLimit) + " bytes");
    for (const char ch : text)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) Fail("a text with a control character");
}

void FileLoader::CheckPlacement(const SceneBuild& build) {
    // Each number was in range, but nesting adds offsets and multiplies scales: what reaches physics
    // and drawing is the world position.
    for (const auto& o : build.objects) {
        // Two scales of 100, one nested in the other, each pass the limit of 1000 when read, yet
        // give 10000 in the world and are refused here. When both position and scale are out of
        // bounds, the position is the one reported.
        const Vec3 p = o->transform().position();
        const Vec3 s = o->transform().lossyScale();
        const bool placed = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) &&
                            std::fabs(p.x) <= kWorldLimit && std::fabs(p.y) <= kWorldLimit &&
                            std::fabs(p.z) <= kWorldLimit;
        const bool scaled = std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z) &&
                            std::fabs(s.x) <= kScaleLimit && std::fabs(s.y) <= kScaleLimit &&
                            std::fabs(s.z) <= kScaleLimit;
        if (placed && scaled) continue;
        object_ = o->path();
        field_ = placed ? "scale" : "position";
        Fail(placed ? "the scale in the world (with its parents') is beyond " + NumberText(kScaleLimit)
                    : "the position in the world (with its parents' offsets) is beyond " +
                          NumberText(kWorldLimit) + " units from the origin");
    }
}

// An event is answered when some component of the animator's own object has a described class with
// the named operation; children and parents are not searched. Clips are reached through the
// controller's ownClips and through the states of its layers, and a clip met both ways is simply
// checked twice.
void FileLoader::CheckAnimationEvents(const SceneBuild& build) {
    for (const auto& o : build.objects) {
        for (const auto& c : o->components()) {
            const auto* animator = dynamic_cast<const Animator*>(c.get());
            if (!animator || !animator->controller) continue;
            const auto check = [&](const AnimationClip& clip) {
                for (const AnimationEvent& event : clip.events) {
                    bool answered = false;
                    for (const auto& other : o->components())
                        if (other->classInfo() && other->classInfo()->FindOperation(event.operation))
                            answered = true;
                    if (answered) continue;
                    object_ = o->path();
                    field_ = "Animator.controller";
                    Fail("the event '" + event.operation + "' of clip '" + clip.name + "' of animator '" +
                         animator->controller->name + "': no component of this object has that operation");
                }
            };
            for (const auto& clip : animator->controller->ownClips)
                check(*clip);
            for (const AnimatorLayer& layer : animator->controller->layers)
                for (const AnimatorState& state : layer.states)
                    if (state.clip) check(*state.clip);
        }
    }
}

void FileLoader::RegisterId(const std::string& id, GameObject& o) {
    field_ = "id";
    CheckObjectText(id);
    if (!ids_.emplace(id, &o).second) Fail("the id '" + id + "' is used twice in this file");
    field_.clear();
}

// Shared by component lists and overrides. A list entry carries its class in "type", which
// skipType passes over; in an override the class is in the key, so a "type" there is looked up
// like an ordinary field. Fields that are not named keep the value the component already has,
// which lets an override change a single one.
void FileLoader::ApplyComponentFields(Component& c, const ClassInfo& info, const nlohmann::json& description,
                                      bool skipType) {
    for (auto& [key, value] : description.items()) {
        if (skipType && key == "type") continue;
        field_ = info.name + "." + key;
        if (key == "enabled") {
            if (!value.is_boolean()) Fail("expected true or false");
            c.setEnabled(value.get<bool>());
            continue;
        }
        const FieldInfo* f = info.FindField(key);
        if (!f) Fail("unknown field");
        // The void pointer holds the address of the Component, not of the derived class, so a
        // field's reader has to come back through Component.
        ReadField(*f, static_cast<void*>(&c), value);
    }
    field_.clear();
}

void FileLoader::ReadField(const FieldInfo& f, void* object, const nlohmann::json& value) {
    try {
        f.read(object, value, *this);
    } catch (const MissingFileError& e) {
        // The referring field holds the bad name; say so here rather than in the missing file's name.
        Fail("refers to " + e.file() + ", which does not exist");
    }
}

// Only checks; the counting is done by whoever adds. Objects are counted by the size of
// build.objects, while AddComponents raises build.components by its list's length and
// CloneIntoBuild by one for each component it copies. Callers ask before they create, so an
// oversized file is refused before its objects take up memory.
void FileLoader::Reserve(const SceneBuild& build, std::size_t objects, std::size_t components) {
    if (build.objects.size() + objects > kBuildObjectLimit)
        Fail("the file makes more than " + std::to_string(kBuildObjectLimit) +
             " objects (with its template copies and map)");
    if (build.components + components > kBuildComponentLimit)
        Fail("the file makes more than " + std::to_string(kBuildComponentLimit) +
             " components (with its template copies and map)");
}

void FileLoader::AddComponents(GameObject& o, const nlohmann::json& list, SceneBuild& build) {
    field_ = "components";
    if (!list.is_array()) Fail("expected a list of components");
    Reserve(build, 0, list.size());
    build.components += list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& description = list[i];
        field_ = "components[" + std::to_string(i) + "]";
        if (!description.is_object() || !description.contains("type") || !description["type"].is_string())
            Fail("expected an object with a \"type\"");
        const std::string type = description["type"].get<std::string>();
        const ClassInfo* info = ClassRegistry::Get().Find(type);
        if (!info || !info->makeComponent) Fail("unknown component type '" + QuoteText(type) + "'");
        Component* c = o.Attach(info->CreateComponent());
        ApplyComponentFields(*c, *info, description, true);
    }
    field_.clear();
}

// Checks the keys that BuildObject handles itself (id, components, children, template, override)
// along with those applied here, so this has to run for template copies and plain objects alike.
// Once the name is set, object_ follows it, and later faults carry the new path.
void FileLoader::ApplyObjectProperties(GameObject& o, const nlohmann::json& description) {
    for (auto& [key, value] : description.items()) {
        field_ = key;
        if (!IsObjectKey(key)) Fail("unknown key of an object");
        if (key == "name") {
            if (!value.is_string()) Fail("expected a text");
            CheckObjectText(value.get<std::string>());
            o.setName(value.get<std::string>());
            object_ = o.path();
        } else if (key == "tag") {
            if (!value.is_string()) Fail("expected a text");
            CheckObjectText(value.get<std::string>());
            o.setTag(value.get<std::string>());
        } else if (key == "layer") {
            // layer starts at -1, so a value of another type, such as 2.5 or true, falls through
            // to the fault. An unsigned number is compared with 31 before it is converted, so one
            // too big for long long never goes through the cast.
            long long layer = -1;
            if (value.is_number_integer() && !value.is_number_unsigned()) layer = value.get<long long>();
            if (value.is_number_unsigned() && value.get<unsigned long long>() <= 31u)
                layer = static_cast<long long>(value.get<unsigned long long>());
            if (value.is_string()) layer = LayerByName(value.get<std::string>());
            if (layer < 0 || layer > 31) Fail("expected a layer name of data/physics.json or a number 0-31");
            o.setLayer(static_cast<int>(layer));
        } else if (key == "active") {
            if (!value.is_boolean()) Fail("expected true or false");
            o.SetActive(value.get<bool>());
        } else if (key == "position") {
            Vec3 p;
            FieldCodec<Vec3>::Read(p, value, *this);
            o.transform().setLocalPosition(p);
        } else if (key == "rotation") {
            o.transform().setLocalRotation(
                static_cast<float>(CheckedNumber(value, {-kRotationLimit, kRotationLimit}, *this)));
        } else if (key == "scale") {
            // A single number scales x and y and leaves z at 1, so 2 gives (2, 2, 1). In a list of
            // two numbers, z likewise keeps the 1 it starts with.
            Vec3 s{1, 1, 1};
            if (value.is_number()) {
                const auto f = static_cast<float>(CheckedNumber(value, {-kScaleLimit, kScaleLimit}, *this));
                s = {f, f, 1};
            } else {
                float f[3] = {1, 1, 1};
                ReadFloats(value, *this, f, 2, 3, {-kScaleLimit, kScaleLimit});
                s = {f[0], f[1], f[2]};
            }
            o.transform().setLocalScale(s);
        }
    }
    field_.clear();
}

// A key is either "Type", for the root of the copy, or "child/path:Type", which is split at the
// first colon and walked down one child name at a time. "Body/Arm:Light" takes the root's child
// "Body", then its child "Arm", then the Light component there. Where siblings share a name, the
// last of them is taken.
void FileLoader::ApplyOverrides(GameObject& root, const nlohmann::json& overrides) {
    field_ = "override";
    if (!overrides.is_object()) Fail("expected an object of \"Type\" or \"child/path:Type\" keys");
    for (auto& [key, fields] : overrides.items()) {
        field_ = "override." + key;
        GameObject* target = &root;
        std::string type = key;
        if (auto colon = key.find(':'); colon != std::string::npos) {
            type = key.substr(colon + 1);
            std::string path = key.substr(0, colon);
            std::size_t start = 0;
            while (target && start <= path.size()) {
                const auto slash = path.find('/', start);
                const std::string part =
                    path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
                GameObject* next = nullptr;
                for (GameObject* child : target->transform().children())
                    if (child->name() == part) next = child;
                target = next;
                if (slash == std::string::npos) break;
                start = slash + 1;
            }
            if (!target) Fail("the template has no child '" + QuoteText(path) + "'");
        }
        const ClassInfo* info = ClassRegistry::Get().Find(type);
        if (!info) Fail("unknown component type '" + QuoteText(type) + "'");
        Component* c = nullptr;
        for (const auto& comp : target->components())
            if (comp->classInfo() == info) c = comp.get();
        if (!c) Fail("the template object has no " + QuoteText(type));
        if (!fields.is_object()) Fail("expected an object of fields");
        ApplyComponentFields(*c, *info, fields, false);
    }
    field_.clear();
}

// The order of the steps matters. Properties come first, so that the name, and with it the path in
// messages, is settled. Overrides follow components, so they can also reach a component this
// description has just added. Children come last, so an override path finds the template's own
// children and not those listed here. If something throws, the objects made so far stay in
// `build`, which owns them.
GameObject* FileLoader::BuildObject(const nlohmann::json& description, GameObject* parent, SceneBuild& build,
                                    bool asTemplate) {
    const std::string outer = object_;
    if (!description.is_object()) Fail("expected an object");
    if (depth_ >= kObjectDepthLimit) {
        field_ = "children";
        Fail("objects nest deeper than " + std::to_string(kObjectDepthLimit) + " levels");
    }
    // Counts the level back down on every way out, exceptions included. A top object runs at depth
    // 1, so 32 levels are accepted and the 33rd is refused.
    struct Deeper {
        int& depth;
        ~Deeper() { --depth; }
    } deeper{++depth_};
    // Serves the messages and the constructor of a plain object. A "name" that is no text falls
    // back here and is refused later by ApplyObjectProperties; a template copy without a "name"
    // keeps the original's.
    const std::string name = description.contains("name") && description["name"].is_string()
                                 ? description["name"].get<std::string>()
                             : description.contains("template") && description["template"].is_string()
                                 ? description["template"].get<std::string>()
                                 : "Object";
    object_ = (parent ? parent->path() + "/" : std::string()) + QuoteText(name, kNameLimit);

    GameObject* o = nullptr;
    if (description.contains("template")) {
        field_ = "template";
        if (!description["template"].is_string()) Fail("expected the name of a template");
        GameObject* original = nullptr;
        try {
            original = LoadTemplate(description["template"].get<std::string>());
        } catch (const MissingFileError& e) {
            Fail("refers to " + e.file() + ", which does not exist");
        }
        // The size is asked for before copying, so a template that would break the limits is
        // refused without making any part of the copy.
        const auto size = world_.templates().SizeOf(description["template"].get<std::string>());
        Reserve(build, size.objects, size.components);
        CloneMap map;
        o = CloneIntoBuild(world_, *original, build, map);
        if (parent) o->transform().SetParent(&parent->transform(), false);
        field_.clear();
    } else {
        if (description.contains("override")) {
            field_ = "override";
            Fail("only a template instance takes overrides");
        }
        Reserve(build, 1, 0);
        auto owned = std::make_unique<GameObject>(&world_, name);
        o = owned.get();
        build.objects.push_back(std::move(owned));
        if (parent) o->transform().SetParent(&parent->transform(), false);
    }
    (void)asTemplate;
    if (!parent) build.roots.push_back(o);

    ApplyObjectProperties(*o, description);
    object_ = o->path();
    if (description.contains("id")) {
        field_ = "id";
        if (!description["id"].is_string()) Fail("expected a text");
        RegisterId(description["id"].get<std::string>(), *o);
    }
    if (description.contains("components")) AddComponents(*o, description["components"], build);
    if (description.contains("override")) ApplyOverrides(*o, description["override"]);
    if (description.contains("children")) {
        field_ = "children";
        if (!description["children"].is_array()) Fail("expected a list of objects");
        if (description["children"].size() > kListLimit)
            Fail("more than " + std::to_string(kListLimit) + " children");
        field_.clear();
        for (const auto& child : description["children"])
            BuildObject(child, o, build, asTemplate);
        object_ = o->path();
    }
    object_ = outer;
    return o;
}

}  // namespace platform

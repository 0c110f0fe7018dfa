/*
 * Reads data assets from JSON files and fills in their fields through the class description.
 * LoadDataAsset looks up the type, checks the name, reads the file and hands each value to its
 * field's reader. AssetFileContext goes along with every read: it gives access to the same library
 * for references to other assets and turns a failure into a DataError naming the file, asset and
 * field.
 */
#include "platform/scenes/asset_library.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/class_info.hpp"
#include "platform/core/load_context.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

namespace {
// Data assets stand alone: no objects, no templates, only values and other assets.
class AssetFileContext : public LoadContext {
  public:
    AssetFileContext(AssetLibrary& assets, std::string file, std::string object)
        : assets_(assets), file_(std::move(file)), object_(std::move(object)) {}
    // Uses the value `field` has at the moment of failure, so the loading loop must set it before
    // each read.
    [[noreturn]] void Fail(const std::string& message) override {
        throw DataError(file_, object_, field, message);
    }
    AssetLibrary& assets() override { return assets_; }
    GameObject* FindObject(std::string_view) override { return nullptr; }
    // There are no objects to wait for, so the fixup runs at once instead of being queued.
    void Defer(std::function<void()> fixup) override { fixup(); }
    GameObject* LoadTemplate(std::string_view) override {
        Fail("a data asset cannot refer to a template");
        return nullptr;
    }
    int LayerByName(std::string_view) override { return -1; }
    std::string field;

  private:
    AssetLibrary& assets_;
    std::string file_;
    std::string object_;
};
}  // namespace

void AssetLibrary::CheckName(std::string_view name) {
    // Names may hold one separator ("CONTROLLER/CLIP"); each type checks its own form.
    bool control = false;
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be
    // negative and count as control characters.
    for (const char ch : name)
        control = control || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
    if (name.empty() || name.size() > 2 * kNameLimit + 1 || control)
        throw DataError("data/" + QuoteText(name, kNameLimit), QuoteText(name, kNameLimit), "",
                        "not a valid asset name: " +
                            (name.empty() ? std::string("an empty name")
                             : control    ? std::string("a name with a control character")
                                          : "a name longer than " + std::to_string(kNameLimit) + " bytes"));
}

std::unique_ptr<Asset> AssetLibrary::LoadDataAsset(std::type_index type, std::string_view name) {
    const ClassInfo* info = ClassRegistry::Get().Find(type);
    const std::string n(name);
    if (!info || !info->makeAsset || info->assetFolder.empty())
        throw DataError("", n, "", "internal: the asset class is not described with a folder");
    // The name is checked before it becomes part of a path.
    if (const std::string fault = PlainNameFault(n); !fault.empty())
        throw DataError("data/" + info->assetFolder + "/" + QuoteText(n, kNameLimit),
                        QuoteText(n, kNameLimit), "", "not a valid asset name: " + fault);
    const std::string label = "data/" + info->assetFolder + "/" + n + ".json";
    auto read = ReadJsonFile(dataDir_ / info->assetFolder / (n + ".json"), label, n);
    // A type of its own lets a loader tell a missing file from a faulty one and blame the field
    // that refers to it.
    if (!read) throw MissingFileError(label, n, "", "file not found");
    const nlohmann::json doc = std::move(*read);
    if (!doc.is_object()) throw DataError(label, n, "", "expected a JSON object");
    std::unique_ptr<Asset> asset = info->makeAsset();
    AssetFileContext ctx(*this, label, info->name + " " + n);
    // Fields the file leaves out keep the values makeAsset gave them.
    for (auto& [key, value] : doc.items()) {
        if (key == "version" || key == "comment") continue;
        ctx.field = key;
        const FieldInfo* f = info->FindField(key);
        if (!f) ctx.Fail("unknown field");
        // The void pointer is made from an Asset pointer, so a reader must cast it back to Asset
        // before going to the derived class.
        f->read(static_cast<void*>(asset.get()), value, ctx);
    }
    return asset;
}

}  // namespace platform

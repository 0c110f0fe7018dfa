#include "platform/scenes/asset_library.hpp"

#include <fstream>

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
    [[noreturn]] void Fail(const std::string& message) override {
        throw DataError(file_, object_, field, message);
    }
    AssetLibrary& assets() override { return assets_; }
    GameObject* FindObject(std::string_view) override { return nullptr; }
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

std::unique_ptr<Asset> AssetLibrary::LoadDataAsset(std::type_index type, std::string_view name) {
    const ClassInfo* info = ClassRegistry::Get().Find(type);
    const std::string n(name);
    if (!info || !info->makeAsset || info->assetFolder.empty())
        throw DataError("", n, "", "internal: the asset class is not described with a folder");
    const std::string label = "data/" + info->assetFolder + "/" + n + ".json";
    const bool plain = !n.empty() && n.find_first_of("/\\") == std::string::npos && n != "." && n != "..";
    if (!plain) throw DataError(label, n, "", "not a valid asset name");
    auto read = ReadJsonFile(dataDir_ / info->assetFolder / (n + ".json"), label, n);
    if (!read) throw MissingFileError(label, n, "", "file not found");
    const nlohmann::json doc = std::move(*read);
    if (!doc.is_object()) throw DataError(label, n, "", "expected a JSON object");
    std::unique_ptr<Asset> asset = info->makeAsset();
    AssetFileContext ctx(*this, label, info->name + " " + n);
    for (auto& [key, value] : doc.items()) {
        if (key == "version" || key == "comment") continue;
        ctx.field = key;
        const FieldInfo* f = info->FindField(key);
        if (!f) ctx.Fail("unknown field");
        f->read(static_cast<void*>(asset.get()), value, ctx);
    }
    return asset;
}

}  // namespace platform

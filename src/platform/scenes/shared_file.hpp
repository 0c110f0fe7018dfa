#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/core/load_context.hpp"

namespace platform {

// Reads one of the data folder's shared settings files (physics.json, render.json, audio.json, ads.json)
// as strictly as a scene: through the checked data file reader, a JSON object whose "version", when
// given, is 1, whose "comment" is free text, and whose every other key is known; numbers go through the
// field readers with their ranges and names must be plain. Every fault is a DataError naming the file
// ("data/NAME") and the key.
class SharedFile final : public LoadContext {
  public:
    // Reads and parses the file; a missing one is empty (its reader keeps the defaults).
    explicit SharedFile(const std::filesystem::path& file);

    bool exists() const { return doc_.has_value(); }
    const std::string& label() const { return label_; }

    // Calls `read(key, value)` for every key but "version" and "comment", with the key as the field named in
    // faults; `read` returns false for a key it does not know.
    void ForEachKey(const std::function<bool(const std::string& key, const nlohmann::json& value)>& read);
    // Every key read into a described plain struct (EVAC_DESCRIBE), as a component's fields are.
    void ReadInto(std::type_index type, void* object);

    // A name of a layer or the like: a text, plain (see PlainNameFault).
    std::string Name(const nlohmann::json& value);
    // The field named in faults from here on (for example "layers[3]").
    void SetField(std::string field) { field_ = std::move(field); }

    [[noreturn]] void Fail(const std::string& message) override;
    AssetLibrary& assets() override;
    GameObject* FindObject(std::string_view) override { return nullptr; }
    void Defer(std::function<void()> fixup) override { fixup(); }
    GameObject* LoadTemplate(std::string_view) override;
    int LayerByName(std::string_view) override { return -1; }

  private:
    std::string label_;
    std::optional<nlohmann::json> doc_;
    std::string field_;
};

}  // namespace platform

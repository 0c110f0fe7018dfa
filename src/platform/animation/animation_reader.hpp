#pragma once
// Strict reading of animation data (controller files and clip files). Internal to the animation folder.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/load_context.hpp"

namespace platform {

class AnimationClip;

// Knows the file, the object and the field being read, so that every fault names all three. Also the
// load context of state-hook fields, which may name assets but no scene objects or templates.
class AnimationReader : public LoadContext {
  public:
    AnimationReader(AssetLibrary& library, std::string file) : library_(library), file_(std::move(file)) {}

    std::string object;  // "layer 'Base' / state 'Idle'"
    std::string field;   // the key being read

    [[noreturn]] void Fail(const std::string& message) override;
    AssetLibrary& assets() override { return library_; }
    GameObject* FindObject(std::string_view) override { return nullptr; }
    void Defer(std::function<void()> fixup) override { fixup(); }
    GameObject* LoadTemplate(std::string_view) override;
    int LayerByName(std::string_view) override { return -1; }

    // Fails on a key outside `allowed`: a misspelt key never falls back to a default.
    void OnlyKeys(const nlohmann::json& description, std::initializer_list<std::string_view> allowed);
    // The value under `key` (and `field` = key); null when absent and not required.
    const nlohmann::json* Find(const nlohmann::json& description, const char* key, bool required);
    const nlohmann::json& Object(const nlohmann::json& value, const char* what);
    const nlohmann::json& List(const nlohmann::json& value);
    float Number(const nlohmann::json& description, const char* key, float fallback);
    std::string Text(const nlohmann::json& description, const char* key);  // required
    bool Flag(const nlohmann::json& description, const char* key, bool fallback);

    // A clip object: {"length", "frames", "events"}. `name` becomes the clip's name.
    std::unique_ptr<AnimationClip> ReadClip(const nlohmann::json& description, const std::string& name);

  private:
    AssetLibrary& library_;
    std::string file_;
};

}  // namespace platform

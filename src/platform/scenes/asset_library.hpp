#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace platform {

struct ClassInfo;

// Something loaded once by name from data/ and shared for the world's life (clips, sprites, missions,
// animation controllers).
class Asset {
  public:
    virtual ~Asset() = default;
    std::string name;
};

// An asset whose fields are authored in data/FOLDER/NAME.json and described like a component's
// (the folder comes from the class description).
class DataAsset : public Asset {};

// Every asset type that is not a DataAsset provides
//   static std::unique_ptr<T> LoadAsset(AssetLibrary&, std::string_view name);
// which throws DataError on failure.
class AssetLibrary {
  public:
    explicit AssetLibrary(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Loads on first use; throws DataError naming the file when the asset cannot be read.
    template <class T>
    const T* Get(std::string_view name) {
        const auto key = std::make_pair(std::type_index(typeid(T)), std::string(name));
        if (auto it = cache_.find(key); it != cache_.end()) return static_cast<const T*>(it->second.get());
        CheckName(name);
        std::unique_ptr<Asset> loaded;
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            loaded = LoadDataAsset(typeid(T), name);
        } else {
            loaded = T::LoadAsset(*this, name);
        }
        loaded->name = std::string(name);
        const Asset* raw = loaded.get();
        cache_.emplace(key, std::move(loaded));
        return static_cast<const T*>(raw);
    }

    // Registers an asset made in code (tests, generated content) under a name.
    template <class T>
    const T* Put(std::string_view name, std::unique_ptr<T> asset) {
        asset->name = std::string(name);
        const T* raw = asset.get();
        cache_[std::make_pair(std::type_index(typeid(T)), std::string(name))] = std::move(asset);
        return raw;
    }

  private:
    // Fails (DataError) on a name no asset can have: empty, too long, or with a control character.
    static void CheckName(std::string_view name);
    std::unique_ptr<Asset> LoadDataAsset(std::type_index type, std::string_view name);

    std::filesystem::path dataDir_;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> cache_;
};

}  // namespace platform

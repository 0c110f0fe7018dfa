#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class AssetLibrary;
class GameObject;
class Component;

// What a field reader may ask of the file being loaded. Implemented by the scene, template and data-asset
// loaders, which know the file, the object and the field being read, so that Fail can name all three.
class LoadContext {
  public:
    virtual ~LoadContext() = default;

    [[noreturn]] virtual void Fail(const std::string& message) = 0;
    virtual AssetLibrary& assets() = 0;
    // The object with this id in the file being read, or null.
    virtual GameObject* FindObject(std::string_view id) = 0;
    // Runs after every object of the file exists (references), with the current object and field kept
    // for messages.
    virtual void Defer(std::function<void()> fixup) = 0;
    // The root of a template from data/templates/NAME.json; fails when there is none.
    virtual GameObject* LoadTemplate(std::string_view name) = 0;
    // The layer index for a name of data/physics.json, or -1.
    virtual int LayerByName(std::string_view name) = 0;
};

// Old-to-new object map of one template copy: references that lead inside the copied tree are re-pointed
// to the copy, all others are kept.
class CloneMap {
  public:
    std::unordered_map<const GameObject*, GameObject*> objects;

    GameObject* MapObject(GameObject* original) const;
    Component* MapComponent(Component* original) const;
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return MapObject(original);
        } else {
            return static_cast<T*>(MapComponent(original));
        }
    }
};

}  // namespace platform

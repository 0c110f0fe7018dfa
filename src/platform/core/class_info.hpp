#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/operation.hpp"

#include <nlohmann/json_fwd.hpp>

namespace platform {

class Component;
class Asset;
class Routine;
class LoadContext;
class CloneMap;
class StateHook;

// One authored field of a class: how data sets it and how a template copy carries it over.
struct FieldInfo {
    std::string name;
    std::function<void(void* object, const nlohmann::json& value, LoadContext& ctx)> read;
    std::function<void(const void* from, void* to, const CloneMap& map)> copy;
};

// An operation callable by name (delayed calls, routines, animation events, buttons).
struct OperationInfo {
    std::string name;
    std::function<void(Component&, const OpArg&)> call;        // plain operations
    std::function<Routine(Component&, const OpArg&)> routine;  // timed routines
    bool isRoutine() const { return static_cast<bool>(routine); }
};

// The one description of a class: its name, authored fields, named operations and execution order.
// Data loading, template copies, delayed calls and animation events all read it.
struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType =
        typeid(void);         // the described base class, whose fields and operations apply too
    int executionOrder = 0;   // lower runs first within every phase
    std::string assetFolder;  // data assets: folder under data/ holding NAME.json
    std::function<std::unique_ptr<Component>()> makeComponent;  // component classes
    std::function<std::unique_ptr<Asset>()> makeAsset;          // data-asset classes
    std::function<std::unique_ptr<StateHook>()> makeStateHook;  // state-hook classes (animation states)
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const ClassInfo* base() const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    // Copies every authored field, own and inherited. Pointers as in FieldInfo: a component as its
    // Component*, a data asset as its Asset*, a struct as itself.
    void CopyFields(const void* from, void* to, const CloneMap& map) const;
    // Builds a new component of this class (null when the class is no component).
    std::unique_ptr<Component> CreateComponent() const;
};

class ClassRegistry {
  public:
    static ClassRegistry& Get();
    void Add(std::unique_ptr<ClassInfo> info);
    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(std::type_index type) const;
    template <class T>
    const ClassInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    std::vector<const ClassInfo*> All() const;

  private:
    std::vector<std::unique_ptr<ClassInfo>> classes_;
};

}  // namespace platform

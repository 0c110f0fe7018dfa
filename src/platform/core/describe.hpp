#pragma once
// Included by the .cpp file that describes a class: EVAC_DESCRIBE(Type) { c.field(...); c.op(...); }
#include <memory>
#include <string>
#include <type_traits>

#include "platform/animation/state_hook.hpp"
#include "platform/core/class_info.hpp"
#include "platform/core/component.hpp"
#include "platform/core/field_codec.hpp"
#include "platform/core/routine.hpp"

namespace platform {

template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // The described base whose fields and operations this class inherits.
    template <class Base>
    ClassBuilder& base() {
        static_assert(std::is_base_of_v<Base, T>);
        info_.baseType = typeid(Base);
        return *this;
    }
    ClassBuilder& order(int executionOrder) {
        info_.executionOrder = executionOrder;
        return *this;
    }
    // Data assets: the folder under data/ that holds NAME.json.
    ClassBuilder& assetFolder(std::string folder) {
        info_.assetFolder = std::move(folder);
        return *this;
    }

    // Numbers of the field are checked against its kind's default range (field_codec.hpp) unless a
    // range() or layer() call right after it declares another.
    template <class M, class C>
    ClassBuilder& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        auto range = std::make_shared<NumberRange>(DefaultFieldRange<M>());
        lastRange_ = range;
        f.read = [member, range](void* object, const nlohmann::json& v, LoadContext& ctx) {
            ReadRangedField<M>(self(object)->*member, v, ctx, *range);
        };
        f.copy = [member](const void* from, void* to, const CloneMap& map) {
            FieldCodec<M>::Copy(self(const_cast<void*>(from))->*member, self(to)->*member, map);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // The numbers the field just described may hold (inclusive), in place of its kind's default.
    ClassBuilder& range(double lo, double hi) {
        if (lastRange_) *lastRange_ = {lo, hi};
        return *this;
    }
    // The field just described is a physics layer index (a bit position of a 32-bit mask).
    ClassBuilder& layer() { return range(kLayerRange.lo, kLayerRange.hi); }
    // The field just described is a number of things made in bulk (pool copies).
    ClassBuilder& count() { return range(kCountRange.lo, kCountRange.hi); }

    template <class C>
    ClassBuilder& op(std::string name, void (C::*fn)()) {
        return add(std::move(name), [fn](Component& c, const OpArg&) { (cast(c).*fn)(); });
    }
    template <class C>
    ClassBuilder& op(std::string name, void (C::*fn)(int)) {
        return add(std::move(name), [fn](Component& c, const OpArg& a) { (cast(c).*fn)(AsInt(a)); });
    }
    template <class C>
    ClassBuilder& op(std::string name, void (C::*fn)(float)) {
        return add(std::move(name), [fn](Component& c, const OpArg& a) { (cast(c).*fn)(AsFloat(a)); });
    }
    template <class C>
    ClassBuilder& op(std::string name, void (C::*fn)(const std::string&)) {
        return add(std::move(name), [fn](Component& c, const OpArg& a) { (cast(c).*fn)(AsText(a)); });
    }
    // A class-wide operation, callable by name on any instance.
    ClassBuilder& op(std::string name, void (*fn)()) {
        return add(std::move(name), [fn](Component&, const OpArg&) { fn(); });
    }
    // A class-wide operation on the world of the instance it is called on.
    ClassBuilder& op(std::string name, void (*fn)(World&)) {
        return add(std::move(name), [fn](Component& c, const OpArg&) { fn(c.world()); });
    }
    template <class C>
    ClassBuilder& routine(std::string name, Routine (C::*fn)()) {
        return addRoutine(std::move(name), [fn](Component& c, const OpArg&) { return (cast(c).*fn)(); });
    }
    template <class C>
    ClassBuilder& routine(std::string name, Routine (C::*fn)(int)) {
        return addRoutine(std::move(name),
                          [fn](Component& c, const OpArg& a) { return (cast(c).*fn)(AsInt(a)); });
    }
    template <class C>
    ClassBuilder& routine(std::string name, Routine (C::*fn)(float)) {
        return addRoutine(std::move(name),
                          [fn](Component& c, const OpArg& a) { return (cast(c).*fn)(AsFloat(a)); });
    }

  private:
    // Objects travel as void*: a component as its Component*, a data asset as its Asset*, a state hook as
    // its StateHook*, a plain struct
    // as itself, so that fields of a base class find their sub-object whatever the layout.
    static T* self(void* p) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(static_cast<Component*>(p));
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            return static_cast<T*>(static_cast<Asset*>(p));
        } else if constexpr (std::is_base_of_v<StateHook, T>) {
            return static_cast<T*>(static_cast<StateHook*>(p));
        } else {
            return static_cast<T*>(p);
        }
    }
    static T& cast(Component& c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T&>(c);
        } else {
            static_assert(std::is_base_of_v<Component, T>, "operations belong to components");
        }
    }
    ClassBuilder& add(std::string name, std::function<void(Component&, const OpArg&)> fn) {
        info_.operations.push_back({std::move(name), std::move(fn), {}});
        return *this;
    }
    ClassBuilder& addRoutine(std::string name, std::function<Routine(Component&, const OpArg&)> fn) {
        info_.operations.push_back({std::move(name), {}, std::move(fn)});
        return *this;
    }

    ClassInfo& info_;
    std::shared_ptr<NumberRange> lastRange_;
};

template <class T>
struct ClassRegistrar {
    ClassRegistrar(const char* name, void (*describe)(ClassBuilder<T>&)) {
        auto info = std::make_unique<ClassInfo>();
        info->name = name;
        info->type = typeid(T);
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            if constexpr (std::is_base_of_v<Component, T>) {
                info->makeComponent = [] { return std::unique_ptr<Component>(new T()); };
            } else if constexpr (std::is_base_of_v<Asset, T>) {
                info->makeAsset = [] { return std::unique_ptr<Asset>(new T()); };
            } else if constexpr (std::is_base_of_v<StateHook, T>) {
                info->makeStateHook = [] { return std::unique_ptr<StateHook>(new T()); };
            }
        }
        ClassBuilder<T> builder(*info);
        describe(builder);
        ClassRegistry::Get().Add(std::move(info));
    }
};

}  // namespace platform

#define EVAC_CAT_INNER(a, b) a##b
#define EVAC_CAT(a, b) EVAC_CAT_INNER(a, b)

// Describes a class once, next to its definition: the data name is the class name as written. The
// helpers are numbered by __COUNTER__, not by line, so that two files compiled as one (a unity build)
// never give two of them one name.
#define EVAC_DESCRIBE_AS(Type, Name) EVAC_DESCRIBE_NUMBERED(Type, Name, __COUNTER__)
#define EVAC_DESCRIBE_NUMBERED(Type, Name, N)                                    \
    static void EVAC_CAT(evac_describe_, N)(::platform::ClassBuilder<Type> & c); \
    static const ::platform::ClassRegistrar<Type> EVAC_CAT(evac_registrar_, N)(  \
        Name, &EVAC_CAT(evac_describe_, N));                                     \
    static void EVAC_CAT(evac_describe_, N)([[maybe_unused]] ::platform::ClassBuilder<Type> & c)
#define EVAC_DESCRIBE(Type) EVAC_DESCRIBE_AS(Type, #Type)

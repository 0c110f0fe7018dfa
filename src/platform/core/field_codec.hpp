#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/game_object.hpp"
#include "platform/core/load_context.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/template.hpp"
#include "platform/core/text.hpp"
#include "platform/core/vec.hpp"
#include "platform/scenes/asset_library.hpp"

namespace platform {

// Marks a plain struct whose fields are described with EVAC_DESCRIBE, so it can be a field of another
// class (written in data as a JSON object).
template <class T>
struct IsDescribedStruct : std::false_type {};

void ReadDescribedStruct(std::type_index type, void* object, const nlohmann::json& value, LoadContext& ctx);
void CopyDescribedStruct(std::type_index type, const void* from, void* to, const CloneMap& map);

// How a field of type T is read from JSON and carried over by a template copy.
template <class T, class Enable = void>
struct FieldCodec {
    static_assert(sizeof(T) == 0, "no FieldCodec for this field type");
};

template <class T>
struct PlainCopy {
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static void Read(bool& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_boolean()) ctx.Fail("expected true or false");
        out = v.get<bool>();
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
    static void Read(T& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_number_integer()) ctx.Fail("expected a whole number");
        out = v.get<T>();
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
    static void Read(T& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_number()) ctx.Fail("expected a number");
        out = v.get<T>();
    }
};

// Enumerations are written as their integer values.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCopy<T> {
    static void Read(T& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_number_integer()) ctx.Fail("expected the integer value of the enumeration");
        out = static_cast<T>(v.get<std::underlying_type_t<T>>());
    }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static void Read(std::string& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_string()) ctx.Fail("expected a text");
        out = v.get<std::string>();
    }
};

// Texts shown to the player are 16-bit code units; data files hold them as UTF-8.
template <>
struct FieldCodec<std::u16string> : PlainCopy<std::u16string> {
    static void Read(std::u16string& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_string()) ctx.Fail("expected a text");
        out = Utf8ToUtf16(v.get<std::string>());
    }
};

void ReadFloats(const nlohmann::json& v, LoadContext& ctx, float* out, int minCount, int maxCount);

template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
    static void Read(Vec2& out, const nlohmann::json& v, LoadContext& ctx) {
        float f[2] = {0, 0};
        ReadFloats(v, ctx, f, 2, 2);
        out = {f[0], f[1]};
    }
};

template <>
struct FieldCodec<Vec3> : PlainCopy<Vec3> {
    static void Read(Vec3& out, const nlohmann::json& v, LoadContext& ctx) {
        float f[3] = {0, 0, 0};
        ReadFloats(v, ctx, f, 2, 3);
        out = {f[0], f[1], f[2]};
    }
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static void Read(Color& out, const nlohmann::json& v, LoadContext& ctx) {
        float f[4] = {1, 1, 1, 1};
        ReadFloats(v, ctx, f, 3, 4);
        out = {f[0], f[1], f[2], f[3]};
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_array()) ctx.Fail("expected a list");
        out.clear();
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            FieldCodec<T>::Read(out[i], v[i], ctx);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            FieldCodec<T>::Copy(from[i], to[i], map);
    }
};

// A reference to an object in the same file, by its id; to a component, the component of that type on
// the object. Resolved once the whole file is built.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& out, const nlohmann::json& v, LoadContext& ctx) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string()) ctx.Fail("expected the id of an object");
        std::string id = v.get<std::string>();
        Ref<T>* target = &out;
        ctx.Defer([target, id, &ctx] {
            GameObject* object = ctx.FindObject(id);
            if (!object) ctx.Fail("no object with id '" + id + "'");
            if constexpr (std::is_same_v<T, GameObject>) {
                target->Set(object);
            } else {
                T* component = object->GetComponent<T>();
                if (!component) ctx.Fail("object '" + id + "' has no component of the referenced type");
                target->Set(component);
            }
        });
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) { to.Set(map.Map(from.raw())); }
};

// Shared assets by name (null in data clears the field).
template <class T>
struct FieldCodec<const T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> : PlainCopy<const T*> {
    static void Read(const T*& out, const nlohmann::json& v, LoadContext& ctx) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string()) ctx.Fail("expected the name of an asset");
        out = ctx.assets().template Get<T>(v.get<std::string>());
    }
};

template <>
struct FieldCodec<Template> : PlainCopy<Template> {
    static void Read(Template& out, const nlohmann::json& v, LoadContext& ctx) {
        if (v.is_null()) {
            out = {};
            return;
        }
        if (!v.is_string()) ctx.Fail("expected the name of a template");
        out.name = v.get<std::string>();
        out.root = ctx.LoadTemplate(out.name);
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<IsDescribedStruct<T>::value>> {
    static void Read(T& out, const nlohmann::json& v, LoadContext& ctx) {
        ReadDescribedStruct(typeid(T), &out, v, ctx);
    }
    static void Copy(const T& from, T& to, const CloneMap& map) {
        CopyDescribedStruct(typeid(T), &from, &to, map);
    }
};

}  // namespace platform

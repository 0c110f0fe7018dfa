#pragma once
#include <cstdint>
#include <limits>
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

// Every number read from data is finite and inside a range declared once per field, next to its
// description: out of range it is a data error, never a value for Box2D, a shift or an allocation.
struct NumberRange {
    double lo;
    double hi;
};

// What a field of each kind may hold unless its description says otherwise (ClassBuilder::range).
// Lengths and positions are world units: nothing the game places lies beyond kWorldLimit from the origin.
inline constexpr double kWorldLimit = 100000.0;
inline constexpr double kIntegerLimit = 1000000.0;      // counts, hit points, ids, orders
inline constexpr std::size_t kListLimit = 10000;        // elements of any list field
inline constexpr std::size_t kTextLimit = 4096;         // bytes of any text field
inline constexpr NumberRange kLayerRange{0.0, 31.0};    // physics layer indices (bit positions of a mask)
inline constexpr NumberRange kColorRange{0.0, 1.0};     // colour channels
inline constexpr NumberRange kCountRange{0.0, 1000.0};  // pooled copies and other things made in bulk

template <class T>
constexpr NumberRange DefaultRange() {
    if constexpr (std::is_floating_point_v<T>) {
        return {-kWorldLimit, kWorldLimit};
    } else if constexpr (std::is_unsigned_v<T>) {
        // Unsigned fields are bit masks: every pattern is allowed.
        return {0.0, static_cast<double>(std::numeric_limits<T>::max())};
    } else if constexpr (std::is_enum_v<T>) {
        return {0.0, 255.0};
    } else {
        return {-kIntegerLimit, kIntegerLimit};
    }
}

// Shortest text of a number for messages.
std::string NumberText(double v);

// Fails unless `v` (a JSON number) is finite and inside `range`.
double CheckedNumber(const nlohmann::json& v, NumberRange range, LoadContext& ctx);

template <class T>
struct FieldRangeOf {
    static constexpr NumberRange value = DefaultRange<T>();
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
    static void Read(T& out, const nlohmann::json& v, LoadContext& ctx,
                     NumberRange range = DefaultRange<T>()) {
        if (!v.is_number_integer()) ctx.Fail("expected a whole number");
        // Compared as the JSON holds it, before any conversion can wrap it into range.
        // JSON reads every whole number 0 or more as unsigned: a range starting above 0 must see it too.
        const bool tooLow = v.is_number_unsigned() ? static_cast<double>(v.get<std::uint64_t>()) < range.lo
                                                   : static_cast<double>(v.get<std::int64_t>()) < range.lo;
        const bool tooHigh = v.is_number_unsigned() ? static_cast<double>(v.get<std::uint64_t>()) > range.hi
                                                    : static_cast<double>(v.get<std::int64_t>()) > range.hi;
        if (tooLow || tooHigh)
            ctx.Fail("expected a whole number from " + NumberText(range.lo) + " to " + NumberText(range.hi) +
                     ", not " + v.dump());
        out = v.is_number_unsigned() ? static_cast<T>(v.get<std::uint64_t>())
                                     : static_cast<T>(v.get<std::int64_t>());
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
    static void Read(T& out, const nlohmann::json& v, LoadContext& ctx,
                     NumberRange range = DefaultRange<T>()) {
        out = static_cast<T>(CheckedNumber(v, range, ctx));
    }
};

// Enumerations are written as their integer values.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCopy<T> {
    static void Read(T& out, const nlohmann::json& v, LoadContext& ctx,
                     NumberRange range = DefaultRange<T>()) {
        if (!v.is_number_integer()) ctx.Fail("expected the integer value of the enumeration");
        long long n = 0;
        FieldCodec<long long>::Read(n, v, ctx, range);
        out = static_cast<T>(n);
    }
};

// Texts are bounded and never hold a NUL (which C interfaces would cut short).
void CheckText(const std::string& text, LoadContext& ctx);

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static void Read(std::string& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_string()) ctx.Fail("expected a text");
        CheckText(v.get_ref<const std::string&>(), ctx);
        out = v.get<std::string>();
    }
};

// Texts shown to the player are 16-bit code units; data files hold them as UTF-8.
template <>
struct FieldCodec<std::u16string> : PlainCopy<std::u16string> {
    static void Read(std::u16string& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_string()) ctx.Fail("expected a text");
        CheckText(v.get_ref<const std::string&>(), ctx);
        out = Utf8ToUtf16(v.get<std::string>());
    }
};

// Two to four numbers as a list or as {"x":..,"y":..}; each finite and inside `range`.
void ReadFloats(const nlohmann::json& v, LoadContext& ctx, float* out, int minCount, int maxCount,
                NumberRange range = {-kWorldLimit, kWorldLimit});

template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
    static void Read(Vec2& out, const nlohmann::json& v, LoadContext& ctx,
                     NumberRange range = DefaultRange<float>()) {
        float f[2] = {0, 0};
        ReadFloats(v, ctx, f, 2, 2, range);
        out = {f[0], f[1]};
    }
};

template <>
struct FieldCodec<Vec3> : PlainCopy<Vec3> {
    static void Read(Vec3& out, const nlohmann::json& v, LoadContext& ctx,
                     NumberRange range = DefaultRange<float>()) {
        float f[3] = {0, 0, 0};
        ReadFloats(v, ctx, f, 2, 3, range);
        out = {f[0], f[1], f[2]};
    }
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static void Read(Color& out, const nlohmann::json& v, LoadContext& ctx, NumberRange range = kColorRange) {
        float f[4] = {1, 1, 1, 1};
        ReadFloats(v, ctx, f, 3, 4, range);
        out = {f[0], f[1], f[2], f[3]};
    }
};

template <>
struct FieldRangeOf<Color> {
    static constexpr NumberRange value = kColorRange;
};
template <>
struct FieldRangeOf<Vec2> {
    static constexpr NumberRange value = DefaultRange<float>();
};
template <>
struct FieldRangeOf<Vec3> {
    static constexpr NumberRange value = DefaultRange<float>();
};

// Whether a field of type T holds numbers a declared range applies to.
template <class T>
inline constexpr bool kRangedField =
    (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_array()) ctx.Fail("expected a list");
        if (v.size() > kListLimit)
            ctx.Fail("a list of more than " + std::to_string(kListLimit) + " elements");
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

template <class M>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};

// The range a field of type M starts with: its own kind's, or its elements' for a list of numbers.
template <class M>
constexpr NumberRange DefaultFieldRange() {
    if constexpr (IsVector<M>::value) {
        if constexpr (kRangedField<typename IsVector<M>::Element>)
            return FieldRangeOf<typename IsVector<M>::Element>::value;
        else
            return {0.0, 0.0};
    } else if constexpr (kRangedField<M>) {
        return FieldRangeOf<M>::value;
    } else {
        return {0.0, 0.0};
    }
}

// Reads a described field, checking its numbers against `range` (unused for fields without numbers).
template <class M>
void ReadRangedField(M& out, const nlohmann::json& v, LoadContext& ctx, NumberRange range) {
    if constexpr (kRangedField<M>) {
        FieldCodec<M>::Read(out, v, ctx, range);
    } else if constexpr (IsVector<M>::value) {
        using E = typename IsVector<M>::Element;
        if constexpr (kRangedField<E>) {
            if (!v.is_array()) ctx.Fail("expected a list");
            if (v.size() > kListLimit)
                ctx.Fail("a list of more than " + std::to_string(kListLimit) + " elements");
            out.clear();
            out.resize(v.size());
            for (std::size_t i = 0; i < v.size(); ++i)
                FieldCodec<E>::Read(out[i], v[i], ctx, range);
        } else {
            FieldCodec<M>::Read(out, v, ctx);
        }
    } else {
        (void)range;
        FieldCodec<M>::Read(out, v, ctx);
    }
}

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

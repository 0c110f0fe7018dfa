/*
 * Turns JSON values into field values and carries references over when objects are cloned. Numbers
 * pass through one range check, and described structs are read key by key through the class
 * registry. Code following a ctx.Fail call relies on that call not returning. On cloning, a
 * reference into the copied set is redirected to its copy, while one pointing outside keeps its
 * target.
 */
#include "platform/core/field_codec.hpp"

#include <cmath>
#include <cstdio>

#include "platform/core/class_info.hpp"
#include "platform/scenes/data_error.hpp"

namespace platform {

// Whole values below 1e15 print in full, so a limit of 4294967295 reads as such and not as
// 4.2949673e+09. The size bound also keeps infinity out of the first branch.
std::string NumberText(double v) {
    char buffer[32];
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", v);
    else
        std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return buffer;
}

double CheckedNumber(const nlohmann::json& v, NumberRange range, LoadContext& ctx) {
    if (!v.is_number()) ctx.Fail("expected a number");
    const double d = v.get<double>();
    // Both bounds are inclusive. The finiteness test is needed because NaN compares false against
    // either bound.
    if (!std::isfinite(d) || d < range.lo || d > range.hi)
        ctx.Fail("expected a number from " + NumberText(range.lo) + " to " + NumberText(range.hi) + ", not " +
                 v.dump());
    return d;
}

void CheckText(const std::string& text, LoadContext& ctx) {
    if (text.size() > kTextLimit) ctx.Fail("a text longer than " + std::to_string(kTextLimit) + " bytes");
    if (text.find('\0') != std::string::npos) ctx.Fail("a text with a NUL character");
}

// The object form ignores minCount: absent keys keep what the caller put in `out`, so {"x":3} read
// into a zeroed Vec3 gives 3, 0, 0. Likewise, a colour list of three leaves the preset alpha of 1.
void ReadFloats(const nlohmann::json& v, LoadContext& ctx, float* out, int minCount, int maxCount,
                NumberRange range) {
    if (v.is_object()) {
        // {"x":..,"y":..} is accepted too.
        const char* names[4] = {"x", "y", "z", "w"};
        for (auto& [k, val] : v.items()) {
            int index = -1;
            // Names beyond maxCount don't match, so "z" is refused for a Vec2. With four values
            // the colour letters work too: "b" gives index 2, as "z" does.
            for (int i = 0; i < maxCount; ++i)
                if (k == names[i] || (maxCount == 4 && k == std::string(1, "rgba"[i]))) index = i;
            if (index < 0) ctx.Fail("unexpected key '" + QuoteText(k) + "'");
            out[index] = static_cast<float>(CheckedNumber(val, range, ctx));
        }
        return;
    }
    if (!v.is_array() || static_cast<int>(v.size()) < minCount || static_cast<int>(v.size()) > maxCount)
        ctx.Fail("expected a list of " + std::to_string(minCount) +
                 (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
    for (std::size_t i = 0; i < v.size(); ++i)
        out[i] = static_cast<float>(CheckedNumber(v[i], range, ctx));
}

// Fields missing from the JSON object are left as they were; a key without a matching field is an
// error.
void ReadDescribedStruct(std::type_index type, void* object, const nlohmann::json& value, LoadContext& ctx) {
    const ClassInfo* info = ClassRegistry::Get().Find(type);
    if (!info) ctx.Fail("internal: the structure's class is not described");
    if (!value.is_object()) ctx.Fail("expected an object with the fields of " + info->name);
    for (auto& [key, v] : value.items()) {
        const FieldInfo* f = info->FindField(key);
        if (!f) ctx.Fail("unknown field '" + QuoteText(key) + "' of " + info->name);
        f->read(object, v, ctx);
    }
}

void CopyDescribedStruct(std::type_index type, const void* from, void* to, const CloneMap& map) {
    if (const ClassInfo* info = ClassRegistry::Get().Find(type)) info->CopyFields(from, to, map);
}

GameObject* CloneMap::MapObject(GameObject* original) const {
    if (!original) return nullptr;
    auto it = objects.find(original);
    return it != objects.end() ? it->second : original;
}

// Finds the counterpart by position, counting only living components whose class can be made from
// its description. With A, an undescribed B, then C, the original C has index 1, matching a copy
// that holds A and C. The result is null if the copy's list is too short.
Component* CloneMap::MapComponent(Component* original) const {
    if (!original || !original->attached()) return original;
    auto it = objects.find(&original->gameObject());
    if (it == objects.end()) return original;
    // Same place in the copy's component list (copies keep the order of described components).
    const auto& from = original->gameObject().components();
    const auto& to = it->second->components();
    std::size_t index = 0;
    for (const auto& c : from) {
        if (c.get() == original) break;
        if (c->alive() && c->classInfo() && c->classInfo()->makeComponent) ++index;
    }
    return index < to.size() ? to[index].get() : nullptr;
}

}  // namespace platform

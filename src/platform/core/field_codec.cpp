#include "platform/core/field_codec.hpp"

#include "platform/core/class_info.hpp"

namespace platform {

void ReadFloats(const nlohmann::json& v, LoadContext& ctx, float* out, int minCount, int maxCount) {
    if (v.is_object()) {
        // {"x":..,"y":..} is accepted too.
        const char* names[4] = {"x", "y", "z", "w"};
        for (auto& [k, val] : v.items()) {
            int index = -1;
            for (int i = 0; i < maxCount; ++i)
                if (k == names[i] || (maxCount == 4 && k == std::string(1, "rgba"[i]))) index = i;
            if (index < 0) ctx.Fail("unexpected key '" + k + "'");
            if (!val.is_number()) ctx.Fail("expected numbers");
            out[index] = val.get<float>();
        }
        return;
    }
    if (!v.is_array() || static_cast<int>(v.size()) < minCount || static_cast<int>(v.size()) > maxCount)
        ctx.Fail("expected a list of " + std::to_string(minCount) +
                 (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) ctx.Fail("expected numbers");
        out[i] = v[i].get<float>();
    }
}

void ReadDescribedStruct(std::type_index type, void* object, const nlohmann::json& value, LoadContext& ctx) {
    const ClassInfo* info = ClassRegistry::Get().Find(type);
    if (!info) ctx.Fail("internal: the structure's class is not described");
    if (!value.is_object()) ctx.Fail("expected an object with the fields of " + info->name);
    for (auto& [key, v] : value.items()) {
        const FieldInfo* f = info->FindField(key);
        if (!f) ctx.Fail("unknown field '" + key + "' of " + info->name);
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

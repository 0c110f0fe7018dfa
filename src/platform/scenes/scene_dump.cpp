/*
 * Turns a built object tree into text that can be compared exactly: lines follow the order of the
 * build's list, so the same objects listed in another order give a different text.
 */
#include "platform/scenes/scene_dump.hpp"

#include <cstdio>
#include <typeinfo>

#include "platform/core/class_info.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"

namespace platform {

namespace {

// Climbs the parent transforms to the root, putting each name in front, so "wheel" under "car"
// gives "car/wheel".
std::string Path(const GameObject& o) {
    std::string path = o.name();
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

std::string Numbers(std::initializer_list<float> values) {
    std::string out;
    for (const float v : values) {
        char buffer[32];
        // Nine significant digits tell any two different finite floats apart: 0.1f prints as
        // 0.100000001. Only the first number goes without a leading space.
        std::snprintf(buffer, sizeof buffer, "%s%.9g", out.empty() ? "" : " ", static_cast<double>(v));
        out += buffer;
    }
    return out;
}

}  // namespace

std::string DescribeSceneBuild(const SceneBuild& build) {
    std::string out;
    for (const auto& object : build.objects) {
        const GameObject& o = *object;
        const Transform& t = o.transform();
        const Vec3 p = t.localPosition(), s = t.localScale();
        out += Path(o) + " | tag " + o.tag() + " | layer " + std::to_string(o.layer()) +
               (o.activeSelf() ? "" : " | inactive") + " | at " + Numbers({p.x, p.y, p.z}) + " | turn " +
               Numbers({t.localRotation()}) + " | scale " + Numbers({s.x, s.y, s.z}) + " |";
        for (const auto& c : o.components()) {
            const Component& component = *c;  // clang warns on typeid of a call (the smart pointer's *)
            // typeid of a reference gives the object's real class, not Component; a class the
            // registry lacks prints as "?".
            const ClassInfo* info = ClassRegistry::Get().Find(std::type_index(typeid(component)));
            out += " " + (info ? info->name : std::string("?"));
        }
        out += "\n";
    }
    return out;
}

}  // namespace platform

/*
 * Answers questions about described classes by walking from a class through its bases, each found
 * in the registry by baseType. The walk starts at the class itself, so its own field or operation
 * is found before a base's of the same name, and ends at a base that is not registered. The
 * registry owns the descriptions through unique_ptr, so pointers it hands out survive the growth
 * of its list.
 */
#include "platform/core/class_info.hpp"

#include <algorithm>

#include "platform/core/component.hpp"
#include "platform/scenes/asset_library.hpp"

namespace platform {

const ClassInfo* ClassInfo::base() const {
    return baseType == typeid(void) ? nullptr : ClassRegistry::Get().Find(baseType);
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    for (const ClassInfo* c = this; c; c = c->base())
        for (const auto& f : c->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view operationName) const {
    for (const ClassInfo* c = this; c; c = c->base())
        for (const auto& op : c->operations)
            if (op.name == operationName) return &op;
    return nullptr;
}

void ClassInfo::CopyFields(const void* from, void* to, const CloneMap& map) const {
    for (const ClassInfo* c = this; c; c = c->base())
        for (const auto& f : c->fields)
            f.copy(from, to, map);
}

std::unique_ptr<Component> ClassInfo::CreateComponent() const {
    return makeComponent ? makeComponent() : nullptr;
}

ClassRegistry& ClassRegistry::Get() {
    // Built on the first call, so code running during static initialization can register classes
    // in whatever order it runs.
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::Add(std::unique_ptr<ClassInfo> info) {
    classes_.push_back(std::move(info));
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    // With a duplicate name the first one added wins.
    for (const auto& c : classes_)
        if (c->name == name) return c.get();
    return nullptr;
}

const ClassInfo* ClassRegistry::Find(std::type_index type) const {
    for (const auto& c : classes_)
        if (c->type == type) return c.get();
    return nullptr;
}

std::vector<const ClassInfo*> ClassRegistry::All() const {
    std::vector<const ClassInfo*> all;
    for (const auto& c : classes_)
        all.push_back(c.get());
    return all;
}

}  // namespace platform

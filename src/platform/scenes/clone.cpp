/*
 * Copies an object tree in passes: CopyObjects makes the bare objects depth first, then their
 * components are attached, and only then are fields copied. The list of (original, copy) pairs
 * filled by the first pass drives the later ones, and the CloneMap it fills lets field copying
 * turn a reference to an original into one to its copy. The build owns what is made; the returned
 * root is a plain pointer into it.
 */
#include "platform/scenes/clone.hpp"

#include <vector>

#include "platform/core/class_info.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace platform {

namespace {
GameObject* CopyObjects(World& world, const GameObject& from, GameObject* parent, SceneBuild& build,
                        CloneMap& map, std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
    auto owned = std::make_unique<GameObject>(&world, from.name());
    GameObject* to = owned.get();
    to->setTag(from.tag());
    to->setLayer(from.layer());
    to->SetActive(from.activeSelf());
    to->transform().setLocalPosition(from.transform().localPosition());
    to->transform().setLocalRotation(from.transform().localRotation());
    to->transform().setLocalScale(from.transform().localScale());
    if (parent) to->transform().SetParent(&parent->transform(), false);
    build.objects.push_back(std::move(owned));
    map.objects[&from] = to;
    pairs.emplace_back(&from, to);
    for (const GameObject* child : from.transform().children())
        if (child->alive()) CopyObjects(world, *child, to, build, map, pairs);
    return to;
}
}  // namespace

GameObject* CloneIntoBuild(World& world, const GameObject& original, SceneBuild& build, CloneMap& map) {
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    GameObject* root = CopyObjects(world, original, nullptr, build, map, pairs);
    // Components after all objects exist, fields after all components exist, so references anywhere in
    // the tree can be re-pointed.
    for (auto& [from, to] : pairs) {
        for (const auto& c : from->components()) {
            if (!c->alive()) continue;
            const ClassInfo* info = c->classInfo();
            if (!info || !info->makeComponent) {
                Log::Error("cannot copy a component of an undescribed class on '" + from->path() + "'");
                continue;
            }
            Component* copy = to->Attach(info->CreateComponent());
            copy->setEnabled(c->enabled());
            ++build.components;
        }
    }
    for (auto& [from, to] : pairs) {
        // The copy's components stand in the order the pass above attached them, so j moves on
        // only for components that pass did not skip; the two conditions must stay in step. With
        // originals [A, dead B, C], C has index 2, but its copy is found at j = 1.
        std::size_t j = 0;
        for (const auto& c : from->components()) {
            if (!c->alive() || !c->classInfo() || !c->classInfo()->makeComponent) continue;
            c->classInfo()->CopyFields(static_cast<const Component*>(c.get()),
                                       static_cast<Component*>(to->components()[j].get()), map);
            ++j;
        }
    }
    return root;
}

}  // namespace platform

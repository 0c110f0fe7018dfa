#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/cast_cache.hpp"
#include "platform/core/component.hpp"
#include "platform/core/life.hpp"
#include "platform/core/transform.hpp"

namespace platform {

class World;

// A scene object: name, tag, layer (0-31), active flag, transform and components. Objects are owned by
// their world; destruction takes effect at the end of the frame, but handles read as absent at once.
class GameObject {
  public:
    GameObject(World* world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Takes effect at once for physics (the world tells its systems).
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the activation or deactivation hooks of the whole subtree before returning.
    void SetActive(bool active);

    const LifePtr& life() const { return life_; }
    bool alive() const { return life_->alive; }
    bool isTemplate() const { return isTemplate_; }
    // In the world and running hooks (not a template, not under construction, not yet freed).
    bool live() const { return live_; }
    std::uint64_t serial() const { return serial_; }

    // Adds a component; on a live, active object its creation and activation hooks run before returning.
    template <class T>
    T* AddComponent() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    Component* Attach(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = As<T>(c.get())) out.push_back(t);
    }
    // dynamic_cast<T*>(c), answered from the world's memory of earlier answers (see CastCache).
    template <class T>
    T* As(Component* c) const {
        return casts_ ? casts_->Cast<T>(c) : dynamic_cast<T*>(c);
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!alive() || (!includeInactive && !activeInHierarchy_ && !isTemplate_)) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* child : transform_.children())
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!alive() || (!includeInactive && !activeInHierarchy_ && !isTemplate_)) return;
        GetComponents<T>(out);
        for (GameObject* child : transform_.children())
            child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o;
             o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Turns a freshly built object into template material that never goes live (template library).
    void MarkTemplate() { isTemplate_ = true; }

    // Path of names from the root, for messages ("Level/Player/Gun").
    std::string path() const;

  private:
    friend class World;
    friend class Transform;
    friend class Component;

    World* world_;
    CastCache* casts_;  // the world's; null without a world
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set by the world when the object goes live
    bool live_ = false;               // created in the world (not a template, not under construction)
    bool isTemplate_ = false;
    bool persistent_ = false;
    bool destroyQueued_ = false;
    bool creationDone_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    LifePtr life_;
    std::uint64_t serial_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return object_ ? object_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_ ? object_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return object_ ? object_->GetComponentInParent<T>() : nullptr;
}

}  // namespace platform

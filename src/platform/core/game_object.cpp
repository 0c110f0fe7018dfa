/*
 * Keeps a scene object's layer, active flag and component list, and passes changes on to its
 * world. State is stored first and the world is told only while the object is live, so an object
 * still being built just collects state. Hooks run inside these calls and may change the object,
 * so conditions are tested again afterwards.
 */
#include "platform/core/game_object.hpp"

#include "platform/core/class_info.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace platform {

GameObject::GameObject(World* world, std::string name)
    : world_(world),
      casts_(world ? &world->casts() : nullptr),
      name_(std::move(name)),
      transform_(*this),
      life_(std::make_shared<LifeToken>()) {}

GameObject::~GameObject() {
    // Handles share this token, so one that outlives the object reads as absent.
    life_->alive = false;
}

void GameObject::setLayer(int layer) {
    if (layer == layer_) return;
    // Layers are bit positions of 32-bit masks: anything else would be a shift past the word.
    if (layer < 0 || layer > 31) {
        Log::Error("object '" + path() + "': layer " + std::to_string(layer) + " is not 0-31; kept " +
                   std::to_string(layer_));
        return;
    }
    layer_ = layer;
    if (live_) world_->NotifyLayerChanged(*this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!live_ || !alive()) return;
    const GameObject* parent = transform_.parent_;
    // A root counts as having an active parent. Under an inactive parent only the flag changes,
    // since the subtree stays inactive either way.
    const bool parentActive = !parent || parent->activeInHierarchy_;
    if (!parentActive) return;
    if (active) {
        world_->Activate(*this);
    } else {
        world_->Deactivate(*this);
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    raw->class_ = ClassRegistry::Get().Find(std::type_index(typeid(*raw)));
    components_.push_back(std::move(component));
    if (live_ && alive()) {
        world_->RegisterComponent(*raw);
        if (activeInHierarchy_) {
            raw->created_ = true;
            raw->OnCreate();
            // OnCreate may have destroyed, deactivated or disabled something, or already activated
            // this component.
            if (alive() && activeInHierarchy_ && raw->enabled_ && !raw->active_)
                world_->ActivateComponent(*raw);
        }
    }
    return raw;
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = transform_.parent_; o; o = o->transform_.parent_)
        p = o->name_ + "/" + p;
    return p;
}

}  // namespace platform

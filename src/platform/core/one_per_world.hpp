#pragma once
#include <memory>

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/system.hpp"
#include "platform/core/world.hpp"

namespace platform {

// The one component of type T a world has (a game-wide or level-wide manager), reached from the world as
// systems are: OnePerWorld<T>::In(world).Get(). The first instance created registers; a later copy (every
// scene's template makes the persistent managers again) destroys its own scene object in its creation
// hook. With nothing registered, Get() hands out a default instance that the world owns, attached to no
// scene object, the same one every time.
template <class T>
class OnePerWorld final : public System {
  public:
    static OnePerWorld& In(World& world) {
        if (auto* slot = world.system<OnePerWorld>()) return *slot;
        return *world.AddSystem(std::make_unique<OnePerWorld>());
    }

    T& Get() {
        if (T* t = registered_.get()) return *t;
        if (!fallback_) fallback_ = std::make_unique<T>();
        return *fallback_;
    }
    T* registered() const { return registered_.get(); }

    // From T's creation hook. Returns false when `self` was a copy and its object is being destroyed.
    bool Register(T* self) {
        if (T* current = registered_.get(); current && current != self) {
            self->world().Destroy(&self->gameObject());
            return false;
        }
        registered_.Set(self);
        return true;
    }

  private:
    Ref<T> registered_;
    std::unique_ptr<T> fallback_;
};

}  // namespace platform

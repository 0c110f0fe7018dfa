#pragma once
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/world.hpp"

// The registration pattern of the game's singletons: the first instance created is kept; a later copy
// destroys its own scene object in its creation hook. With nothing registered, Get() hands out one
// default, unregistered instance per class (the same one every time), attached to no scene object.
template <class T>
class SingletonSlot {
  public:
    T& Get() {
        if (T* t = instance_.get()) return *t;
        static T fallback;
        return fallback;
    }
    T* registered() const { return instance_.get(); }

    // Creation hook. Returns false when `self` was a copy and its object is being destroyed.
    bool Register(T* self) {
        if (T* current = instance_.get(); current && current != self) {
            self->world().Destroy(&self->gameObject());
            return false;
        }
        instance_.Set(self);
        return true;
    }

  private:
    platform::Ref<T> instance_;
};

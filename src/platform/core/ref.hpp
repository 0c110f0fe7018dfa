#pragma once
#include <type_traits>

#include "platform/core/life.hpp"

namespace platform {

// A weak handle to a component or scene object: reads as absent once its target is destroyed (or was
// never set). This is how the game answers "does it still exist".
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}           // NOLINT: assigning null clears the handle
    Ref(T* target) { Set(target); }  // NOLINT: handles are taken from plain pointers everywhere

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT: a handle to a derived class is a handle to its base
        Set(other.get());
    }

    void Set(T* target) {
        ptr_ = target;
        if (target) {
            const LifePtr& life = target->life();
            life_ = life;
            token_ = life.get();
        } else {
            life_.reset();
            token_ = nullptr;
        }
    }

    // The token is read through the plain pointer kept beside the weak one while the weak one has not
    // expired (its owner still holds it): the same answer as locking it, without the two atomic counter
    // changes a lock costs on every read of every handle.
    T* get() const { return token_ && !life_.expired() && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

    // The pointer as stored, alive or not; only for identity comparisons and template remapping.
    T* raw() const { return ptr_; }

  private:
    T* ptr_ = nullptr;
    LifeWeak life_;
    const LifeToken* token_ = nullptr;  // what life_ points at; read only while life_ has not expired
};

}  // namespace platform

#pragma once
#include <functional>
#include <vector>

#include "platform/core/life.hpp"

namespace platform {

// A notification with subscribers. Each subscription is tied to its subscriber's life, so a destroyed
// subscriber is never called (scene teardown frees components in any order).
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    // `owner` is anything with life() (a component or scene object); its death ends the subscription.
    template <class Owner>
    void Subscribe(Owner* owner, Handler fn) {
        subs_.push_back({owner, owner->life(), std::move(fn)});
    }
    template <class Owner>
    void Unsubscribe(Owner* owner) {
        std::erase_if(subs_, [owner](const Sub& s) { return s.key == static_cast<const void*>(owner); });
    }
    void Clear() { subs_.clear(); }
    // Room for `n` subscriptions (kept through Clear), for an event subscribed to again and again.
    void Reserve(std::size_t n) { subs_.reserve(n); }
    std::size_t size() const { return subs_.size(); }

    void Invoke(Args... args) {
        // Handlers may subscribe or unsubscribe while we run: iterate over a snapshot of the count.
        const std::size_t n = subs_.size();
        for (std::size_t i = 0; i < n && i < subs_.size(); ++i) {
            if (!IsAlive(subs_[i].life)) continue;
            auto fn = subs_[i].fn;  // copy: the handler may unsubscribe itself
            fn(args...);
        }
        std::erase_if(subs_, [](const Sub& s) { return !IsAlive(s.life); });
    }

  private:
    struct Sub {
        const void* key;
        LifeWeak life;
        Handler fn;
    };
    std::vector<Sub> subs_;
};

}  // namespace platform

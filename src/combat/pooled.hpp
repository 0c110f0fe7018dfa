#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class GameObject;
}
class PoolObject;

// On every copy a PoolObject makes: the pool that made it. An item that is done hands itself back with
// Pooled::Return, so it goes back where it came from whatever it shows and whichever pool made it.
class Pooled : public platform::Component {
  public:
    platform::Ref<PoolObject> pool;

    // Hands the object back to the pool that made it (which deactivates it); an object no pool made, or
    // whose pool is gone, is left as it is.
    static void Return(platform::GameObject& object);
};

#pragma once
#include <memory>

namespace platform {

// Shared by an object or component and every handle to it. `alive` turns false the moment destruction is
// requested, so handles read as absent at once, while the memory stays valid until the end of the frame.
struct LifeToken {
    bool alive = true;
};

using LifePtr = std::shared_ptr<LifeToken>;
using LifeWeak = std::weak_ptr<LifeToken>;

inline bool IsAlive(const LifeWeak& w) {
    const auto p = w.lock();
    return p && p->alive;
}

}  // namespace platform

#pragma once
// Part of the physics layer's inside; game code never includes this.
#include <cstdint>

namespace platform {

// A stable name for a registered collider: its slot and the slot's generation. Box2D fixtures carry it
// as user data; queued contacts hold it instead of fixture pointers, so an event for a collider that is
// gone can be recognised and dropped.
struct ColliderHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = no collider

    bool valid() const { return generation != 0; }
    bool operator==(const ColliderHandle&) const = default;

    std::uintptr_t Pack() const {
        static_assert(sizeof(std::uintptr_t) >= 8, "fixture user data must hold two 32-bit words");
        return static_cast<std::uintptr_t>(generation) << 32 | index;
    }
    static ColliderHandle Unpack(std::uintptr_t v) {
        return {static_cast<std::uint32_t>(v & 0xffffffffu), static_cast<std::uint32_t>(v >> 32)};
    }
};

}  // namespace platform

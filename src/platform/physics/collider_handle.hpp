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

    // 64 bits on every target: where pointers are 32 bits, Box2D is built with user data of 64 bits
    // (physics/box2d_settings).
    std::uint64_t Pack() const { return static_cast<std::uint64_t>(generation) << 32 | index; }
    static ColliderHandle Unpack(std::uint64_t v) {
        return {static_cast<std::uint32_t>(v & 0xffffffffu), static_cast<std::uint32_t>(v >> 32)};
    }
};

}  // namespace platform

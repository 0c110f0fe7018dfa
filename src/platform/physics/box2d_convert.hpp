#pragma once
// Part of the physics layer's inside; game code never includes this.
#include <cstdint>
#include <numbers>

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "platform/core/vec.hpp"
#include "platform/physics/collider_handle.hpp"

namespace platform {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

static_assert(sizeof(b2FixtureUserData::pointer) >= sizeof(std::uint64_t),
              "a fixture's user data must hold a collider handle of two 32-bit words");

// The collider a fixture belongs to (Box2D 2.4 offers no const access to user data; this only reads).
inline ColliderHandle HandleOf(const b2Fixture* f) {
    return ColliderHandle::Unpack(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace platform

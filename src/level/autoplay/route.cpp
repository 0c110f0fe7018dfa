#include "level/autoplay/route.hpp"

#include <algorithm>
#include <cmath>

#include "level/autoplay.hpp"
#include "level/autoplay/controls.hpp"
#include "level/autoplay/level_map.hpp"
#include "platform/core/game_object.hpp"

namespace {
constexpr float kLiftCheck = 0.15f;  // seconds into a jump by which he is well off his feet...
constexpr float kLifted = 0.35f;     // ...by this many metres
}  // namespace

void AutoplayRoute::Observe(platform::Vec3 me) {
    settled_ = std::fabs(me.y - lastY_) < 0.002f ? settled_ + 1 : 0;
}

bool AutoplayRoute::Crossing(AutoplayControls& keys, platform::Vec3 me, float dt) {
    if (crossing_ == 0) return false;
    const bool past = (me.x - crossUntil_) * static_cast<float>(crossing_) > 0.0f;
    crossingFor_ += dt;
    // A jump lasts under a second: one still going after two came down short (in the gap, on something
    // in it); the ordinary walking with its jumps when stuck gets him out.
    if ((past && settled_ >= 3) || crossingFor_ > 2.0f) {
        crossing_ = 0;
        return false;
    }
    // A jump that did not lift him (he stood on something the game does not jump him from, a crate): he
    // stops short instead of walking on into what he meant to clear.
    crossPeak_ = std::max(crossPeak_, me.y);
    if (!dropShort_ && crossingFor_ > kLiftCheck && crossPeak_ - crossFromY_ < kLifted) {
        crossing_ = 0;
        keys.Hold(platform::Key::right, false);
        keys.Hold(platform::Key::left, false);
        return true;
    }
    keys.Hold(platform::Key::lctrl, false);
    // Stepping off short of a pit: off his feet, he lets go and falls straight.
    const bool letGo = dropShort_ && settled_ == 0;
    keys.Hold(platform::Key::right, crossing_ > 0 && !letGo);
    keys.Hold(platform::Key::left, crossing_ < 0 && !letGo);
    return true;
}

void AutoplayRoute::WalkTo(AutoplayControls& keys, const Autoplay& tune, platform::Vec3 me,
                           platform::Vec3 target, float dt) {
    const float dx = target.x - me.x;
    bool right = dx > 0.0f;
    const bool close = std::fabs(dx) < 0.25f;
    // Caught on an edge where even a jump does not free him: a few steps the other way first.
    if (reverseFor_ > 0.0f) {
        reverseFor_ -= dt;
        right = !right;
    }
    keys.Hold(platform::Key::right, !close && right);
    keys.Hold(platform::Key::left, !close && !right);
    // A target on a ledge above: jump when near it in x.
    if (target.y > me.y + 0.8f && std::fabs(dx) < tune.ledgeReach) keys.Tap(platform::Key::space);
    const bool walking = !close;
    stuckFor_ = walking && std::fabs(me.x - lastX_) < 0.002f ? stuckFor_ + dt : 0.0f;
    if (stuckFor_ > tune.stuckSeconds) {
        keys.Tap(platform::Key::space);
        stuckFor_ = 0.0f;
        if (++stuckJumps_ >= 2) {
            stuckJumps_ = 0;
            reverseFor_ = 0.5f;
        }
    }
    if (walking && std::fabs(me.x - lastX_) >= 0.002f) stuckJumps_ = 0;
}

bool AutoplayRoute::JumpAhead(AutoplayControls& keys, const Autoplay& tune, const AutoplayLevelMap& map,
                              platform::Vec3 me, int dir) {
    if (dir == 0) return false;
    // On his feet: no change of height for a few frames (the top of a jump lasts one).
    const bool standing = settled_ >= 3;
    // Off a roof's end with a pit below where a walk off it comes down: he steps off and drops straight,
    // short of it, to jump it from its floor; one that begins right under the end is jumped from the roof.
    if (float near = 0.0f, far = 0.0f; standing && map.PitPastEdge(me, dir, tune.edgeLead, &near, &far)) {
        const float edge = me.x + static_cast<float>(dir) * tune.edgeLead;
        crossing_ = dir;
        crossingFor_ = 0.0f;
        crossFromY_ = crossPeak_ = me.y;
        dropShort_ = near >= tune.dropRoom;
        crossUntil_ = dropShort_ ? edge : edge + static_cast<float>(dir) * far;
        if (!dropShort_) keys.Tap(platform::Key::space);
        keys.Hold(platform::Key::right, dir > 0);
        keys.Hold(platform::Key::left, dir < 0);
        return true;
    }
    for (const AutoplayLevelMap::Hazard& h : map.hazards()) {
        const platform::GameObject* o = h.object.get();
        // On its floor, or above it on a step or in the air and coming down towards it.
        const float above = me.y - h.floorY;
        if (!o || !o->activeInHierarchy() || above < -0.4f || above > 1.6f) continue;
        const float centre = o->transform().position().x;
        const float near = centre - static_cast<float>(dir) * h.halfWidth;
        const float ahead = (near - me.x) * static_cast<float>(dir);
        // A narrow thing is jumped early, to be high over it in time; a wide one late, to land past it.
        const float lead = std::clamp(tune.jumpSpan - 2.0f * h.halfWidth, tune.jumpLeadWide, tune.jumpLead);
        if (ahead < 0.0f || ahead > lead + (standing ? 0.0f : 0.5f)) continue;
        if (!standing) {
            // Not on his feet: no jump to be had; come down short of it first.
            keys.Hold(platform::Key::right, false);
            keys.Hold(platform::Key::left, false);
            return true;
        }
        if (ahead > lead) continue;
        crossing_ = dir;
        dropShort_ = false;
        crossingFor_ = 0.0f;
        crossFromY_ = crossPeak_ = me.y;
        crossUntil_ = centre + static_cast<float>(dir) * (h.halfWidth + 0.3f);
        keys.Tap(platform::Key::space);
        keys.Hold(platform::Key::right, dir > 0);
        keys.Hold(platform::Key::left, dir < 0);
        return true;
    }
    return false;
}

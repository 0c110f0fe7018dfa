/*
 * Reduces the level's solid end colliders to intervals of x, then answers placement questions from
 * those numbers alone. Gather has to run first: with no intervals Place returns the wanted point
 * unchanged. Place asks Around for the stretch about the starting point and falls back on Pull
 * when neither side fits.
 */
#include "game/level_span.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/dead_end_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"

void LevelSpan::Gather(const platform::World& world) {
    ends_.clear();
    std::vector<platform::GameObject*> tagged;
    world.FindAllWithTag("DeadEnd", tagged);
    std::vector<platform::Collider*> colliders;
    for (platform::GameObject* object : tagged) {
        // The search climbs the parents, so pieces hung below a barricade's controller are left
        // out as well.
        if (object->GetComponentInParent<DeadEndController>()) continue;
        colliders.clear();
        object->GetComponents<platform::Collider>(colliders);
        for (const platform::Collider* c : colliders) {
            if (c->isTrigger) continue;
            const platform::Bounds b = c->bounds();
            ends_.push_back({b.min().x, b.max().x});
        }
    }
}

LevelSpan::Stretch LevelSpan::Around(float x) const {
    Stretch s{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    float leftmost = std::numeric_limits<float>::infinity();
    float rightmost = -std::numeric_limits<float>::infinity();
    for (const End& e : ends_) {
        const float centre = 0.5f * (e.min + e.max);
        // Centres pick the end, faces give the limit. With ends at -21..-19, 4..6 and 19..21, x =
        // 0 gives -19 and 19: the piece at 5 is overruled by the one at 20.
        if (centre < x && centre < leftmost) {
            leftmost = centre;
            s.left = e.max;
        } else if (centre >= x && centre > rightmost) {
            rightmost = centre;
            s.right = e.min;
        }
    }
    return s;
}

float LevelSpan::Stretch::Pull(float x, float halfWidth) const {
    const float lo = left + halfWidth;
    const float hi = right - halfWidth;
    // std::clamp needs lo <= hi. A stretch of 0 to 4 with halfWidth 3 gives lo 3 and hi 1, so the
    // middle, 2, is returned instead.
    if (lo > hi) return 0.5f * (left + right);
    return std::clamp(x, lo, hi);
}

float LevelSpan::Place(float from, float dx, float halfWidth) const {
    const float wanted = from + dx;
    if (ends_.empty()) return wanted;
    const Stretch s = Around(from);
    if (s.Holds(wanted, halfWidth)) return wanted;
    // With the right limit at 19, from 15, dx 8 and halfWidth 1, the point 23 does not fit but 7
    // does, provided the left side has room.
    if (s.Holds(from - dx, halfWidth)) return from - dx;
    return s.Pull(wanted, halfWidth);
}

float LevelSpan::HalfWidthOf(const platform::GameObject& object, bool withTriggers,
                             std::vector<platform::Collider*>& scratch) {
    scratch.clear();
    object.GetComponentsInChildren<platform::Collider>(scratch, true);
    const float x = object.transform().position().x;
    float half = 0.0f;
    for (const platform::Collider* c : scratch) {
        if (c->isTrigger && !withTriggers) continue;
        const platform::Bounds b = c->bounds();
        // The farther side counts, so an off-centre collider is fully covered: x = 10 with bounds
        // 9 to 13 gives 3, not 2.
        half = std::max({half, x - b.min().x, b.max().x - x});
    }
    return half;
}

// The ray casts and overlap tests of PhysicsWorld.
#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "platform/core/game_object.hpp"
#include "platform/physics/box2d_convert.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact_tracker.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/physics/physics_world.hpp"

namespace platform {

namespace {
// An unbounded cast is cut at this length (metres); far beyond any level.
constexpr float kLongestRay = 10000.0f;

// Which fixtures a query sees: by the layer of the collider's object, and triggers only when asked.
// The layer bits that every fixture carries as Box2D filter data turn most fixtures away before their
// collider is looked up; the collider's exact layer decides for the rest.
struct QueryFilter {
    const ContactTracker& tracker;
    unsigned layerMask;
    bool includeTriggers;
    std::uint16_t layerBits = LayerBits(layerMask);

    Collider* Accept(const b2Fixture* f) const {
        if ((f->GetFilterData().categoryBits & layerBits) == 0) return nullptr;
        if (!includeTriggers && f->IsSensor()) return nullptr;
        const ColliderHandle h = HandleOf(f);
        Collider* c = tracker.Get(h);
        if (!c || !c->alive()) return nullptr;
        return (layerMask >> static_cast<unsigned>(tracker.LayerOf(h)) & 1u) != 0 ? c : nullptr;
    }
};

const b2BroadPhase& BroadPhaseOf(const b2World& world) {
    return world.GetContactManager().m_broadPhase;
}

// Calls fn(Collider&, b2Fixture&) for every accepted fixture whose AABB meets `box`, filtering during
// the walk of Box2D's tree.
template <class Fn>
void ForEachInBox(const b2World& world, const QueryFilter& filter, const b2AABB& box, Fn&& fn) {
    struct Walk {
        const b2BroadPhase* broadPhase;
        const QueryFilter* filter;
        Fn* fn;
        bool QueryCallback(int proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            if (Collider* c = filter->Accept(proxy->fixture)) (*fn)(*c, *proxy->fixture);
            return true;
        }
    };
    const b2BroadPhase& broadPhase = BroadPhaseOf(world);
    Walk walk{&broadPhase, &filter, &fn};
    broadPhase.Query(&walk, box);
}

// A ray starting inside a collider hits it at once; Box2D's own ray test does not report those.
template <class Fn>
void ForEachContaining(const b2World& world, const QueryFilter& filter, b2Vec2 point, Fn&& fn) {
    b2AABB box;
    box.lowerBound = point;
    box.upperBound = point;
    ForEachInBox(world, filter, box, [&](Collider& c, b2Fixture& f) {
        if (f.TestPoint(point)) fn(c);
    });
}

// Calls fn(Collider&, point, normal, fraction) for each accepted fixture the ray enters; fn returns the
// fraction to clip the ray to (Box2D's convention). As Box2D's own ray cast, but a fixture the filter
// turns away costs no shape test.
template <class Fn>
void ForEachAlongRay(const b2World& world, const QueryFilter& filter, b2Vec2 from, b2Vec2 to, Fn&& fn) {
    struct Walk {
        const b2BroadPhase* broadPhase;
        const QueryFilter* filter;
        Fn* fn;
        float RayCastCallback(const b2RayCastInput& input, int proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            b2Fixture* f = proxy->fixture;
            Collider* c = filter->Accept(f);
            if (!c) return input.maxFraction;
            b2RayCastOutput output;
            if (!f->RayCast(&output, input, proxy->childIndex)) return input.maxFraction;
            const float fraction = output.fraction;
            const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
            const float clip = (*fn)(*c, point, output.normal, fraction);
            // Box2D's callback convention: negative ignores the fixture, leaving the ray as it was.
            return clip < 0.0f ? input.maxFraction : clip;
        }
    };
    const b2BroadPhase& broadPhase = BroadPhaseOf(world);
    Walk walk{&broadPhase, &filter, &fn};
    b2RayCastInput input;
    input.p1 = from;
    input.p2 = to;
    input.maxFraction = 1.0f;
    broadPhase.RayCast(&walk, input);
}

RaycastHit MakeHit(Collider& c, b2Vec2 point, b2Vec2 normal, float fraction, float length) {
    RaycastHit hit;
    hit.collider = &c;
    hit.gameObject = &c.gameObject();
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.fraction = fraction;
    hit.distance = fraction * length;
    return hit;
}

bool EarlierRegistered(const Collider* a, const Collider* b) {
    return a->serial() < b->serial();
}
}  // namespace

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask,
                                 bool includeTriggers) const {
    const float norm = direction.magnitude();
    if (!(norm > 0.0f) || !(distance >= 0.0f)) return {};
    const Vec2 dir = direction / norm;
    const float length = std::min(distance, kLongestRay);
    const QueryFilter filter{*tracker_, layerMask, includeTriggers};
    const b2Vec2 from = ToB2(origin);

    Collider* inside = nullptr;
    ForEachContaining(*box2d_, filter, from, [&](Collider& c) {
        if (!inside || EarlierRegistered(&c, inside)) inside = &c;
    });
    if (inside) return MakeHit(*inside, from, ToB2(-dir), 0.0f, length);
    if (length <= 0.0f) return {};

    RaycastHit best;
    float bestFraction = 2.0f;
    ForEachAlongRay(*box2d_, filter, from, ToB2(origin + dir * length),
                    [&](Collider& c, b2Vec2 point, b2Vec2 normal, float fraction) {
                        if (fraction < bestFraction ||
                            (fraction == bestFraction && EarlierRegistered(&c, best.collider.get()))) {
                            bestFraction = fraction;
                            best = MakeHit(c, point, normal, fraction, length);
                        }
                        return fraction;
                    });
    return best;
}

int PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask,
                             std::vector<RaycastHit>& out, bool includeTriggers) const {
    out.clear();
    const float norm = direction.magnitude();
    if (!(norm > 0.0f) || !(distance >= 0.0f)) return 0;
    const Vec2 dir = direction / norm;
    const float length = std::min(distance, kLongestRay);
    const QueryFilter filter{*tracker_, layerMask, includeTriggers};
    const b2Vec2 from = ToB2(origin);

    // One hit per collider (a capsule is three shapes): the nearest.
    auto keep = [&](Collider& c, b2Vec2 point, b2Vec2 normal, float fraction) {
        for (RaycastHit& h : out) {
            if (h.collider.get() != &c) continue;
            if (fraction < h.fraction) h = MakeHit(c, point, normal, fraction, length);
            return;
        }
        out.push_back(MakeHit(c, point, normal, fraction, length));
    };
    ForEachContaining(*box2d_, filter, from, [&](Collider& c) { keep(c, from, ToB2(-dir), 0.0f); });
    if (length > 0.0f)
        ForEachAlongRay(*box2d_, filter, from, ToB2(origin + dir * length),
                        [&](Collider& c, b2Vec2 point, b2Vec2 normal, float fraction) {
                            keep(c, point, normal, fraction);
                            return 1.0f;
                        });
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return EarlierRegistered(a.collider.get(), b.collider.get());
    });
    return static_cast<int>(out.size());
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 unsigned layerMask, bool includeTriggers) const {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, distance, layerMask, hits, includeTriggers);
    return hits;
}

namespace {
// Calls fn(Collider&) for each fixture overlapping the circle (a collider may come more than once).
template <class Fn>
void ForEachOverlappingCircle(const b2World& world, const QueryFilter& filter, Vec2 center, float radius,
                              Fn&& fn) {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2{radius, radius});
    box.upperBound = ToB2(center + Vec2{radius, radius});
    b2Transform identity;
    identity.SetIdentity();
    ForEachInBox(world, filter, box, [&](Collider& c, b2Fixture& f) {
        if (b2TestOverlap(&circle, 0, f.GetShape(), 0, identity, f.GetBody()->GetTransform())) fn(c);
    });
}
}  // namespace

Collider* PhysicsWorld::OverlapCircle(Vec2 center, float radius, unsigned layerMask,
                                      bool includeTriggers) const {
    if (!(radius >= 0.0f)) return nullptr;
    Collider* first = nullptr;
    ForEachOverlappingCircle(*box2d_, {*tracker_, layerMask, includeTriggers}, center, radius,
                             [&](Collider& c) {
                                 if (!first || EarlierRegistered(&c, first)) first = &c;
                             });
    return first;
}

int PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, unsigned layerMask,
                                   std::vector<Ref<Collider>>& out, bool includeTriggers) const {
    out.clear();
    if (!(radius >= 0.0f)) return 0;
    ForEachOverlappingCircle(*box2d_, {*tracker_, layerMask, includeTriggers}, center, radius,
                             [&](Collider& c) {
                                 for (const Ref<Collider>& r : out)
                                     if (r.raw() == &c) return;
                                 out.emplace_back(&c);
                             });
    std::sort(out.begin(), out.end(), [](const Ref<Collider>& a, const Ref<Collider>& b) {
        return EarlierRegistered(a.raw(), b.raw());
    });
    return static_cast<int>(out.size());
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, unsigned layerMask,
                                                          bool includeTriggers) const {
    std::vector<Ref<Collider>> found;
    OverlapCircleAll(center, radius, layerMask, found, includeTriggers);
    return found;
}

}  // namespace platform

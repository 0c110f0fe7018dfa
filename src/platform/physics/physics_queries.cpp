// The ray casts and overlap tests of PhysicsWorld.
#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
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

// Where a query looks: the static tree always, Box2D's own tree (skipping the static colliders it also
// holds) only when the query's layers have colliders on rigid bodies.
struct Trees {
    const b2World& world;
    const b2DynamicTree& statics;
    bool walkMovable;

    const b2BroadPhase& broadPhase() const { return world.GetContactManager().m_broadPhase; }
};

// The static tree's entries name their fixture directly; Box2D's name a b2FixtureProxy.
inline b2Fixture* StaticFixture(const b2DynamicTree& tree, int proxyId) {
    return static_cast<b2Fixture*>(tree.GetUserData(proxyId));
}
inline b2Fixture* MovableFixture(const b2BroadPhase& broadPhase, int proxyId) {
    return static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId))->fixture;
}

// Calls fn(Collider&, b2Fixture&) for every accepted fixture whose AABB meets `box`, filtering during
// the walk of the trees.
template <class Fn>
void ForEachInBox(const Trees& trees, const QueryFilter& filter, const b2AABB& box, Fn&& fn) {
    struct StaticWalk {
        const b2DynamicTree* tree;
        const QueryFilter* filter;
        Fn* fn;
        bool QueryCallback(int proxyId) {
            b2Fixture* f = StaticFixture(*tree, proxyId);
            if (Collider* c = filter->Accept(f)) (*fn)(*c, *f);
            return true;
        }
    };
    struct MovableWalk {
        const b2BroadPhase* broadPhase;
        const QueryFilter* filter;
        Fn* fn;
        bool QueryCallback(int proxyId) {
            b2Fixture* f = MovableFixture(*broadPhase, proxyId);
            if (Collider* c = filter->Accept(f); c && !c->HasOwnStaticBody()) (*fn)(*c, *f);
            return true;
        }
    };
    StaticWalk statics{&trees.statics, &filter, &fn};
    trees.statics.Query(&statics, box);
    if (!trees.walkMovable) return;
    MovableWalk movable{&trees.broadPhase(), &filter, &fn};
    trees.broadPhase().Query(&movable, box);
}

// A ray starting inside a collider hits it at once; Box2D's own ray test does not report those.
template <class Fn>
void ForEachContaining(const Trees& trees, const QueryFilter& filter, b2Vec2 point, Fn&& fn) {
    b2AABB box;
    box.lowerBound = point;
    box.upperBound = point;
    ForEachInBox(trees, filter, box, [&](Collider& c, b2Fixture& f) {
        if (f.TestPoint(point)) fn(c);
    });
}

// Calls fn(Collider&, point, normal, fraction) for each accepted fixture the ray enters; fn returns the
// fraction to clip the ray to (Box2D's convention). As Box2D's own ray cast, but a fixture the filter
// turns away costs no shape test.
template <class Fn>
void ForEachAlongRay(const Trees& trees, const QueryFilter& filter, b2Vec2 from, b2Vec2 to, Fn&& fn) {
    // One callback for both trees; `movable` says which one is walked.
    struct Walk {
        const Trees* trees;
        const QueryFilter* filter;
        Fn* fn;
        bool movable = false;
        float maxFraction = 1.0f;  // where the ray is clipped to so far
        float RayCastCallback(const b2RayCastInput& input, int proxyId) {
            b2Fixture* f = movable ? MovableFixture(trees->broadPhase(), proxyId)
                                   : StaticFixture(trees->statics, proxyId);
            Collider* c = filter->Accept(f);
            if (!c || (movable && c->HasOwnStaticBody())) return input.maxFraction;
            b2RayCastOutput output;
            if (!f->RayCast(&output, input, 0)) return input.maxFraction;
            const float fraction = output.fraction;
            const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
            const float clip = (*fn)(*c, point, output.normal, fraction);
            // Box2D's callback convention: negative ignores the fixture, leaving the ray as it was.
            if (clip < 0.0f) return input.maxFraction;
            maxFraction = clip;
            return clip;
        }
    };
    Walk walk{&trees, &filter, &fn};
    b2RayCastInput input;
    input.p1 = from;
    input.p2 = to;
    input.maxFraction = 1.0f;
    trees.statics.RayCast(&walk, input);
    if (!trees.walkMovable || walk.maxFraction <= 0.0f) return;
    walk.movable = true;
    input.maxFraction = walk.maxFraction;
    trees.broadPhase().RayCast(&walk, input);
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
    ForEachContaining(Trees{*box2d_, *staticTree_, (layerMask & movableLayers_) != 0}, filter, from,
                      [&](Collider& c) {
                          if (!inside || EarlierRegistered(&c, inside)) inside = &c;
                      });
    if (inside) return MakeHit(*inside, from, ToB2(-dir), 0.0f, length);
    if (length <= 0.0f) return {};

    RaycastHit best;
    float bestFraction = 2.0f;
    ForEachAlongRay(Trees{*box2d_, *staticTree_, (layerMask & movableLayers_) != 0}, filter, from,
                    ToB2(origin + dir * length),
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
    ForEachContaining(Trees{*box2d_, *staticTree_, (layerMask & movableLayers_) != 0}, filter, from,
                      [&](Collider& c) { keep(c, from, ToB2(-dir), 0.0f); });
    if (length > 0.0f)
        ForEachAlongRay(Trees{*box2d_, *staticTree_, (layerMask & movableLayers_) != 0}, filter, from,
                        ToB2(origin + dir * length),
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
void ForEachOverlappingCircle(const Trees& trees, const QueryFilter& filter, Vec2 center, float radius,
                              Fn&& fn) {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2{radius, radius});
    box.upperBound = ToB2(center + Vec2{radius, radius});
    b2Transform identity;
    identity.SetIdentity();
    ForEachInBox(trees, filter, box, [&](Collider& c, b2Fixture& f) {
        if (b2TestOverlap(&circle, 0, f.GetShape(), 0, identity, f.GetBody()->GetTransform())) fn(c);
    });
}
}  // namespace

Collider* PhysicsWorld::OverlapCircle(Vec2 center, float radius, unsigned layerMask,
                                      bool includeTriggers) const {
    if (!(radius >= 0.0f)) return nullptr;
    Collider* first = nullptr;
    ForEachOverlappingCircle(Trees{*box2d_, *staticTree_, (layerMask & movableLayers_) != 0},
                             {*tracker_, layerMask, includeTriggers}, center, radius, [&](Collider& c) {
                                 if (!first || EarlierRegistered(&c, first)) first = &c;
                             });
    return first;
}

int PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, unsigned layerMask,
                                   std::vector<Ref<Collider>>& out, bool includeTriggers) const {
    out.clear();
    if (!(radius >= 0.0f)) return 0;
    ForEachOverlappingCircle(Trees{*box2d_, *staticTree_, (layerMask & movableLayers_) != 0},
                             {*tracker_, layerMask, includeTriggers}, center, radius, [&](Collider& c) {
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

/*
 * Contact notices recorded while Box2D steps become one list of enter, stay and exit events per
 * pair of colliders. The Box2D callbacks queue notices, and Collect later folds them into a list
 * of pairs sorted by slot numbers, where each pair counts its touching fixtures and Update
 * compares that count with what was last reported. Pair keys leave generations out, so Remove must
 * drop a collider's pairs before its slot is used again.
 */
#include "platform/physics/contact_tracker.hpp"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/physics/box2d_convert.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/layer_matrix.hpp"

namespace platform {

namespace {
// The lower slot must come first, or the same two colliders would get two keys. Slots 2 and 5 give
// 2 * 2^32 + 5 = 8589934597.
std::uint64_t KeyOf(ColliderHandle a, ColliderHandle b) {
    return static_cast<std::uint64_t>(a.index) << 32 | b.index;
}

// A static body counts as asleep whatever its own flag says, so a sleeping body resting on static
// ground gets no collision stays.
bool Awake(const b2Body* body) {
    return body && body->GetType() != b2_staticBody && body->IsAwake();
}
}  // namespace

ColliderHandle ContactTracker::Add(Collider& collider, int layer) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.collider = &collider;
    // The generation moves on here and in Remove: a new slot goes out as 1, is 2 while free and
    // goes out again as 3, so an old handle does not match.
    if (++s.generation == 0) s.generation = 1;  // 0 names no collider
    s.layer = layer;
    return {index, s.generation};
}

void ContactTracker::Remove(ColliderHandle handle) {
    // A second Remove with the same handle stops here; otherwise the slot would enter the free
    // list twice and be given to two colliders.
    if (!Get(handle)) return;
    Slot& s = slots_[handle.index];
    s.collider = nullptr;
    ++s.generation;  // queued notices naming the old generation are now stale
    if (s.generation == 0) s.generation = 1;
    freeSlots_.push_back(handle.index);
    if (s.pairs == 0) return;
    // The other collider's count must fall too, since it lets a later Remove skip this walk. No
    // exit event is made here.
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != handle && p.b != handle) return false;
        --slots_[p.a.index].pairs;
        --slots_[p.b.index].pairs;
        return true;
    });
}

bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    // The layer bits in the fixtures' filter data turn most pairs away without a look at the colliders.
    const b2Filter& fa = fixtureA->GetFilterData();
    const b2Filter& fb = fixtureB->GetFilterData();
    // Both sides must accept the other; one refusal is enough to reject the pair.
    if ((fa.categoryBits & fb.maskBits) == 0 || (fb.categoryBits & fa.maskBits) == 0) return false;
    const ColliderHandle a = HandleOf(fixtureA);
    const ColliderHandle b = HandleOf(fixtureB);
    if (!Get(a) || !Get(b)) return false;
    return matrix_.Collides(slots_[a.index].layer, slots_[b.index].layer);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Record(contact, true);
}
void ContactTracker::EndContact(b2Contact* contact) {
    Record(contact, false);
}

void ContactTracker::Record(b2Contact* contact, bool begin) {
    // Only reads: no call here may change the Box2D world, and no game code runs.
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    ColliderHandle a = HandleOf(fa);
    ColliderHandle b = HandleOf(fb);
    b2Vec2 v = fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity();
    // Swapping the sides also flips the velocity, so it stays b minus a. With a in slot 7 moving
    // at 3 and b in slot 2 at rest, v is -3; after the swap it is 3.
    if (b.index < a.index) {
        std::swap(a, b);
        v = -v;
    }
    notices_.push_back({a, b, {v.x, v.y}, begin});
}

ContactTracker::Pair* ContactTracker::Find(std::uint64_t key) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

// Inserting at the lower bound keeps the list sorted for the binary searches. The reference holds
// only until pairs are next inserted or erased.
ContactTracker::Pair& ContactTracker::FindOrInsert(std::uint64_t key, ColliderHandle a, ColliderHandle b) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, std::uint64_t k) { return p.key < k; });
    if (it != pairs_.end() && it->key == key) return *it;
    Pair p;
    p.key = key;
    p.a = a;
    p.b = b;
    ++slots_[a.index].pairs;
    ++slots_[b.index].pairs;
    return *pairs_.insert(it, p);
}

void ContactTracker::Collect(std::vector<Event>& out, const std::vector<b2Body*>& awake,
                             std::uint64_t madeStamp) {
    madeStamp_ = madeStamp;
    for (const Notice& n : notices_) {
        if (!Get(n.a) || !Get(n.b)) continue;  // a collider that is gone since
        const std::uint64_t key = KeyOf(n.a, n.b);
        if (n.begin) {
            Pair& p = FindOrInsert(key, n.a, n.b);
            // Only the first touching fixture sets the velocity. A reported pair that parts and
            // meets again before this call keeps its old one and gets a stay, not an exit and an
            // enter.
            if (p.fixtureContacts++ == 0 && !p.reported) p.velocityAtBegin = n.velocity;
        } else if (Pair* p = Find(key)) {
            if (p->fixtureContacts > 0) --p->fixtureContacts;
        }
        // Ends are queued as well, because the exit is only made when the pair is visited.
        pending_.push_back(key);
    }
    notices_.clear();

    bool ended = false;
    // Each awake body has about one contact per pair it is in; with that many, a walk over every pair
    // costs less than finding each one.
    constexpr std::size_t kWalkAllRatio = 4;
    // With 100 pairs, 25 awake bodies are enough to walk them all (25 * 4 = 100); with 24 the
    // shorter list is used.
    if (visitAll_ || awake.size() * kWalkAllRatio >= pairs_.size()) {
        visitAll_ = false;
        pending_.clear();
        triggerKeys_.clear();
        for (Pair& p : pairs_) {
            if (!Update(p, out)) {
                ended = true;
            } else if (p.reportedTrigger) {
                triggerKeys_.push_back(p.key);
            }
        }
        if (ended) EraseEnded();
        return;
    }

    // Every pair left out here would have no event and no change: it is touching, already reported, not
    // a trigger pair, and both its bodies sleep.
    std::vector<std::uint64_t>& visit = visit_;
    visit.clear();
    visit.insert(visit.end(), pending_.begin(), pending_.end());
    visit.insert(visit.end(), triggerKeys_.begin(), triggerKeys_.end());
    pending_.clear();
    triggerKeys_.clear();
    for (const b2Body* body : awake) {
        for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
            // A body's contact list also holds contacts whose boxes overlap while the shapes do
            // not touch.
            if (!edge->contact->IsTouching()) continue;
            const ColliderHandle a = HandleOf(edge->contact->GetFixtureA());
            const ColliderHandle b = HandleOf(edge->contact->GetFixtureB());
            visit.push_back(a.index < b.index ? KeyOf(a, b) : KeyOf(b, a));
        }
    }
    if (visit.empty()) return;
    // A pair can be listed by both of its bodies, and a second Update would add a stay right after
    // its enter. The sorted order also lets the search below only move forward and keeps events in
    // slot order.
    std::sort(visit.begin(), visit.end());
    visit.erase(std::unique(visit.begin(), visit.end()), visit.end());
    auto from = pairs_.begin();
    for (const std::uint64_t key : visit) {
        from = std::lower_bound(from, pairs_.end(), key,
                                [](const Pair& p, std::uint64_t k) { return p.key < k; });
        if (from == pairs_.end()) break;
        if (from->key != key) continue;
        if (!Update(*from, out)) {
            ended = true;
        } else if (from->reportedTrigger) {
            triggerKeys_.push_back(key);
        }
    }
    // Erasing waits until the loop is over, as it would invalidate the iterator in use.
    if (ended) EraseEnded();
}

// Both slots must hold live colliders, which Remove ensures by dropping their pairs.
bool ContactTracker::Update(Pair& p, std::vector<Event>& out) {
    const Collider& ca = *slots_[p.a.index].collider;
    const Collider& cb = *slots_[p.b.index].collider;
    const bool trigger = ca.builtTrigger_ || cb.builtTrigger_;
    if (p.fixtureContacts > 0) {
        // Trigger to solid gives a trigger exit and a collision enter in the same step; solid to
        // trigger gives just the trigger enter. The enter carries zero velocity, as no new touch
        // began.
        if (p.reported && p.reportedTrigger != trigger) {
            // A collider became (or stopped being) a trigger while touching: a new kind of contact.
            if (p.reportedTrigger) out.push_back({EventKind::TriggerExit, p.a, p.b, {}});
            p.reported = false;
            p.velocityAtBegin = {};
        }
        if (!p.reported) {
            out.push_back(
                {trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, p.a, p.b, p.velocityAtBegin});
            p.reported = true;
            p.reportedTrigger = trigger;
        } else if (trigger) {
            constexpr std::uint16_t kHook = Component::kTriggerStayHook;
            if (!Silent(ca, kHook) || !Silent(cb, kHook))
                out.push_back({EventKind::TriggerStay, p.a, p.b, {}});
        } else if (Awake(ca.b2body_) || Awake(cb.b2body_)) {
            constexpr std::uint16_t kHook = Component::kCollisionStayHook;
            if (!Silent(ca, kHook) || !Silent(cb, kHook))
                out.push_back({EventKind::CollisionStay, p.a, p.b, {}});
        }
        return true;
    }
    // A solid pair ends without an event, and so does a pair that began and ended between two
    // calls of Collect, since it was never reported.
    if (p.reported && p.reportedTrigger) out.push_back({EventKind::TriggerExit, p.a, p.b, {}});
    return false;
}

// An outdated stamp counts as not silent, so the stay is sent whenever the knowledge may be stale.
bool ContactTracker::Silent(const Collider& c, std::uint16_t hook) const {
    return (c.silentStays_ & hook) != 0 && c.silentStamp_ == madeStamp_;
}

void ContactTracker::EraseEnded() {
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.fixtureContacts > 0) return false;
        --slots_[p.a.index].pairs;
        --slots_[p.b.index].pairs;
        return true;
    });
}

// A sleeping solid pair would not be visited otherwise, and its change of kind would go unnoticed.
void ContactTracker::TriggerChanged(ColliderHandle handle) {
    if (Get(handle) && slots_[handle.index].pairs > 0) visitAll_ = true;
}

// Expects the handles in the event's order, lower slot first. Comparing them whole protects a
// newer pair that has the same slots.
void ContactTracker::Unreport(ColliderHandle a, ColliderHandle b) {
    if (Pair* p = Find(KeyOf(a, b)); p && p->a == a && p->b == b) {
        p->reported = false;
        pending_.push_back(p->key);  // enters again at the next Collect if still touching
    }
}

bool ContactTracker::Touching(ColliderHandle a, ColliderHandle b) const {
    if (b.index < a.index) std::swap(a, b);
    const std::uint64_t key = KeyOf(a, b);
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, std::uint64_t k) { return p.key < k; });
    // Notices still queued do not count, because a pair is only marked reported by Collect.
    return it != pairs_.end() && it->key == key && it->a == a && it->b == b && it->reported;
}

}  // namespace platform

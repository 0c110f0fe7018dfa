#pragma once
// Part of the physics layer's inside; game code never includes this.
#include <cstdint>
#include <vector>

#include <box2d/b2_world_callbacks.h>

class b2Body;

#include "platform/core/vec.hpp"
#include "platform/physics/collider_handle.hpp"

namespace platform {

class Collider;
class LayerMatrix;

// Keeps the registry of colliders (slots), filters Box2D pairs through the layer matrix, and turns
// Box2D's begin/end notices into the enter/stay/exit events of each step.
//
// The Box2D callbacks only record: they read user data and velocities and push onto a queue, and never
// call anything that changes the Box2D world or runs game code. Collect() runs after the step.
class ContactTracker final : public b2ContactListener, public b2ContactFilter {
  public:
    enum class EventKind : std::uint8_t {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay
    };
    struct Event {
        EventKind kind;
        ColliderHandle a;  // the collider in the lower slot
        ColliderHandle b;
        Vec2 velocityAtBegin;  // m/s, b's body minus a's, when the contact began
    };

    // The lists start with room for a busy level's contacts, so that a new peak of touching pairs in
    // play does not take storage from the heap.
    explicit ContactTracker(const LayerMatrix& matrix) : matrix_(matrix) {
        constexpr std::size_t kRoom = 1024;
        events.reserve(kRoom);
        slots_.reserve(kRoom);
        notices_.reserve(kRoom);
        pairs_.reserve(kRoom);
        pending_.reserve(kRoom);
        triggerKeys_.reserve(kRoom);
        visit_.reserve(kRoom);
    }

    ColliderHandle Add(Collider& collider, int layer);
    // Frees the slot and forgets every pair of the collider; queued notices naming it become stale.
    void Remove(ColliderHandle handle);
    Collider* Get(ColliderHandle handle) const {
        return handle.index < slots_.size() && slots_[handle.index].generation == handle.generation
                   ? slots_[handle.index].collider
                   : nullptr;
    }
    void SetLayer(ColliderHandle handle, int layer) {
        if (Get(handle)) slots_[handle.index].layer = layer;
    }
    int LayerOf(ColliderHandle handle) const { return slots_[handle.index].layer; }

    // Box2D callbacks.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // This step's events, filled by Collect (kept here so the storage is reused).
    std::vector<Event> events;

    // Applies the notices queued since the last call and appends this step's events, pairs in slot order:
    // enter for a pair that began touching, stay for one still touching (collision stays only while one
    // of the bodies is awake), trigger-exit for a trigger pair that stopped. `awake` lists every Box2D
    // body that is awake after the step (static ones may be left out).
    //
    // Only the pairs that can have an event are visited: those named by a notice or an Unreport, the
    // touching trigger pairs, and the pairs of the awake bodies' touching contacts. With many awake
    // bodies every pair is walked instead; the events are the same either way.
    //
    // A stay event that neither collider's receivers would hear (Collider::silentStays_, learnt as of
    // `madeStamp`, the world's) is left out: it would call nothing.
    void Collect(std::vector<Event>& out, const std::vector<b2Body*>& awake, std::uint64_t madeStamp);

    // An enter that could not be delivered at all: the pair counts as never having met, so that no exit
    // follows it.
    void Unreport(ColliderHandle a, ColliderHandle b);

    // A collider became (or stopped being) a trigger: its touching pairs change kind at the next Collect.
    void TriggerChanged(ColliderHandle handle);

    // As of the last Collect.
    bool Touching(ColliderHandle a, ColliderHandle b) const;
    // Calls fn(ColliderHandle other) for every collider touching `handle` as of the last Collect.
    template <class Fn>
    void ForEachTouching(ColliderHandle handle, Fn&& fn) const {
        for (const Pair& p : pairs_) {
            if (!p.reported) continue;
            if (p.a == handle) fn(p.b);
            if (p.b == handle) fn(p.a);
        }
    }

  private:
    struct Slot {
        Collider* collider = nullptr;
        std::uint32_t generation = 0;
        int layer = 0;
        int pairs = 0;  // entries of pairs_ naming this slot
    };
    struct Notice {
        ColliderHandle a;
        ColliderHandle b;
        Vec2 velocity;  // b minus a
        bool begin;
    };
    struct Pair {
        std::uint64_t key;  // lower slot << 32 | higher slot
        ColliderHandle a;
        ColliderHandle b;
        int fixtureContacts = 0;  // touching Box2D contacts between the two (a capsule has three fixtures)
        bool reported = false;    // an enter went out and no exit since
        bool reportedTrigger = false;
        Vec2 velocityAtBegin;
    };

    void Record(b2Contact* contact, bool begin);
    Pair* Find(std::uint64_t key);
    Pair& FindOrInsert(std::uint64_t key, ColliderHandle a, ColliderHandle b);
    // The events of one pair for this step; false when the pair stopped touching (it is then dropped).
    bool Update(Pair& p, std::vector<Event>& out);
    bool Silent(const Collider& c, std::uint16_t hook) const;
    // Drops the pairs that stopped touching.
    void EraseEnded();

    const LayerMatrix& matrix_;
    std::uint64_t madeStamp_ = 0;  // of the Collect running
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Notice> notices_;
    std::vector<Pair> pairs_;  // sorted by key
    // Keys of the pairs the next Collect must visit (unsorted, may repeat or name pairs gone since).
    std::vector<std::uint64_t> pending_;
    // Keys of the touching trigger pairs as of the last Collect, sorted (may name pairs gone since).
    std::vector<std::uint64_t> triggerKeys_;
    std::vector<std::uint64_t> visit_;  // scratch
    bool visitAll_ = false;             // a trigger change: the next Collect walks every pair
};

}  // namespace platform

/*
 * Checks what an event does with a subscriber that goes away, either destroyed before the
 * invocation or unsubscribed by its own handler while the invocation runs. Recorder counters show
 * which handlers were called.
 */
#include <gtest/gtest.h>

#include "platform/core/event.hpp"
#include "platform/core/world.hpp"
#include "support/recorder.hpp"

namespace {

TEST(Event, ADestroyedSubscriberIsNeverCalled) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    auto* a = world.CreateObject("a")->AddComponent<Recorder>();
    auto* b = world.CreateObject("b")->AddComponent<Recorder>();
    platform::Event<int> onDead;
    onDead.Subscribe(a, [a](int v) { a->counter += v; });
    onDead.Subscribe(b, [b](int v) { b->counter += v; });
    world.Destroy(&b->gameObject());
    world.Step(1.0f / 60);  // b's memory is gone now
    onDead.Invoke(2);
    EXPECT_EQ(a->counter, 2);
    // Read after Invoke, so the test leaves open whether the entry goes at destruction or during
    // the call.
    EXPECT_EQ(onDead.size(), 1u);
}

TEST(Event, AHandlerMayUnsubscribeItself) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    auto* a = world.CreateObject("a")->AddComponent<Recorder>();
    platform::Event<> e;
    e.Subscribe(a, [&] {
        ++a->counter;
        e.Unsubscribe(a);
    });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(a->counter, 1);
}

}  // namespace

#include "game/level_span.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "combat/dead_end_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

// Ends at x 0-1 and 20-21 (full height), a pit's side wall at 10-10.5 below the floor, a barricade at
// 5, and a trigger tagged like an end at 3: only the two ends bound the stretch 1..20.
class LevelSpanTest : public ::testing::Test {
  protected:
    LevelSpanTest() {
        platform::PhysicsWorld::Of(world);
        Box("West end", {0.5f, 5.0f}, {1.0f, 10.0f});
        Box("East end", {20.5f, 5.0f}, {1.0f, 10.0f});
        Box("Pit wall", {10.25f, -1.0f}, {0.5f, 1.0f});
        Box("Barricade", {5.0f, 1.0f}, {1.0f, 2.0f})->gameObject().AddComponent<DeadEndController>();
        Box("Sensor", {3.0f, 1.0f}, {1.0f, 2.0f})->setIsTrigger(true);
        span.Gather(world);
    }
    platform::BoxCollider2D* Box(const char* name, platform::Vec2 at, platform::Vec2 size) {
        platform::GameObject* o = world.CreateObject(name);
        o->setTag("DeadEnd");
        o->transform().setPosition({at.x, at.y, 0.0f});
        auto* box = o->AddComponent<platform::BoxCollider2D>();
        box->size = size;
        return box;
    }
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    LevelSpan span;
};

TEST_F(LevelSpanTest, TheStretchLiesBetweenTheOutermostEnds) {
    for (float x : {1.5f, 5.0f, 10.25f, 12.0f, 19.9f}) {
        const LevelSpan::Stretch s = span.Around(x);
        EXPECT_FLOAT_EQ(s.left, 1.0f) << x;
        EXPECT_FLOAT_EQ(s.right, 20.0f) << x;
    }
}

TEST_F(LevelSpanTest, APlaceBesideIsKeptThenMirroredThenPulledInside) {
    struct Case {
        float from, dx, halfWidth, expected;
    };
    const Case cases[] = {
        {10.0f, 3.0f, 0.5f, 13.0f},   // fits
        {18.0f, 3.0f, 0.5f, 15.0f},   // past the east end: the other side
        {2.0f, -2.0f, 0.25f, 4.0f},   // past the west end: the other side
        {19.5f, 1.6f, 0.6f, 17.9f},   // against the east end: mirrored
        {19.4f, -0.5f, 0.6f, 18.9f},  // fits on his own side, as near the end as it may
        {3.0f, 18.5f, 0.5f, 19.5f},   // neither side fits: as near as it fits
        {3.0f, -18.5f, 0.5f, 1.5f},  {10.0f, 0.0f, 15.0f, 10.5f},  // wider than the stretch: its middle
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(span.Place(c.from, c.dx, c.halfWidth), c.expected)
            << "from " << c.from << " by " << c.dx << " half width " << c.halfWidth;
}

TEST(LevelSpan, ALevelWithoutEndsIsOpenAndPlacesAsAsked) {
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    LevelSpan span;
    span.Gather(world);
    EXPECT_TRUE(span.empty());
    EXPECT_EQ(span.Around(0.0f).left, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(span.Around(0.0f).right, std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(span.Place(500.0f, 4.0f, 0.25f), 504.0f);
}

TEST_F(LevelSpanTest, AnObjectsHalfWidthCountsItsTreesCollidersAboutItsX) {
    platform::GameObject* o = world.CreateObject("Crate");
    o->transform().setPosition({7.0f, 0.0f, 0.0f});
    o->AddComponent<platform::BoxCollider2D>()->size = {0.8f, 0.7f};
    platform::GameObject* sense = world.CreateObject("Sense", &o->transform());
    auto* trigger = sense->AddComponent<platform::BoxCollider2D>();
    trigger->size = {2.0f, 1.0f};
    trigger->offset = {0.5f, 0.0f};
    trigger->isTrigger = true;
    std::vector<platform::Collider*> scratch;
    EXPECT_FLOAT_EQ(LevelSpan::HalfWidthOf(*o, false, scratch), 0.4f);
    EXPECT_FLOAT_EQ(LevelSpan::HalfWidthOf(*o, true, scratch), 1.5f);
}

}  // namespace

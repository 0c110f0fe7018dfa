/*
 * Checks ray and circle queries on a row of three static boxes, then the shapes that colliders
 * build from their size, offset and scale. Each test builds its own scene and runs a step before
 * its first query. Expected numbers follow from the geometry: a unit box centred at x = 2 has its
 * near face at 1.5, so a ray from the origin along x meets it at distance 1.5. The collider tests
 * compare the reported bounds with where a ray meets the shape, so the two cannot drift apart
 * unnoticed.
 */
#include <gtest/gtest.h>

#include "contact_probe.hpp"
#include "platform/physics/capsule_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"

namespace {

using platform::Collider;
using platform::PhysicsWorld;
using platform::Ref;
using platform::Vec2;

// Unit boxes along the x axis at x = 2 (Default), 4 (Ground), 6 (Default, a trigger).
struct Row : PhysicsScene {
    // Members are initialised in declaration order, so this must stay above middle, which takes it
    // as its layer.
    int ground = world.layers().Find("Ground");
    Collider* near = StaticBox("near", {2.0f, 0.0f}, {1.0f, 1.0f});
    Collider* middle = StaticBox("middle", {4.0f, 0.0f}, {1.0f, 1.0f}, false, ground);
    Collider* far = StaticBox("far", {6.0f, 0.0f}, {1.0f, 1.0f}, true);
    // Runs after the three members above are built, so the step sees the whole row.
    Row() { Steps(1); }

    // Keeps the order of the hits, so comparing the result also checks the sorting. It reads
    // through the object handles, so call it while the objects still exist.
    std::vector<std::string> Names(const std::vector<platform::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits)
            out.push_back(h.gameObject->name());
        return out;
    }
};

// One ray along +x. The lists hits and distances run in parallel, nearest first, and must have the
// same length.
struct RayCase {
    const char* name;
    Vec2 origin;
    unsigned mask;  // bit 0: Default, bit 1: Ground (mapped below)
    bool triggers;
    std::vector<std::string> hits;
    std::vector<float> distances;
};

class PhysicsRaycastAll : public testing::TestWithParam<RayCase> {};

TEST_P(PhysicsRaycastAll, ReturnsTheMaskedCollidersNearestFirst) {
    const RayCase& c = GetParam();
    Row row;
    // The parameter table is built without a world, so it cannot know the index of the Ground
    // layer. Its bit 1 is moved here to the bit the scene really uses.
    unsigned mask = 0;
    if (c.mask & 1u) mask |= 1u << 0;
    if (c.mask & 2u) mask |= 1u << static_cast<unsigned>(row.ground);
    const auto hits = row.physics().RaycastAll(c.origin, {1.0f, 0.0f}, 10.0f, mask, c.triggers);
    EXPECT_EQ(row.Names(hits), c.hits);
    // Stops the test on a length mismatch, because the loop below indexes both lists.
    ASSERT_EQ(hits.size(), c.distances.size());
    for (std::size_t i = 0; i < hits.size(); ++i)
        EXPECT_NEAR(hits[i].distance, c.distances[i], 1e-4f) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsRaycastAll,
    testing::Values(
        RayCase{"everything", {0.0f, 0.0f}, 3u, true, {"near", "middle", "far"}, {1.5f, 3.5f, 5.5f}},
        RayCase{"noTriggers", {0.0f, 0.0f}, 3u, false, {"near", "middle"}, {1.5f, 3.5f}},
        RayCase{"groundOnly", {0.0f, 0.0f}, 2u, true, {"middle"}, {3.5f}},
        RayCase{"defaultOnly", {0.0f, 0.0f}, 1u, true, {"near", "far"}, {1.5f, 5.5f}},
        RayCase{"fromInside", {2.2f, 0.0f}, 3u, true, {"near", "middle", "far"}, {0.0f, 1.3f, 3.3f}},
        RayCase{"tooShort", {-8.0f, 0.0f}, 3u, true, {"near"}, {9.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsRaycast, TheFirstHitGivesPointNormalAndDistance) {
    Row row;
    // The direction has length 3 on purpose: the distance must still come out as 1.5 world units,
    // not as the fraction 0.5 of the vector.
    const auto hit = row.physics().Raycast({0.0f, 0.2f}, {3.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), row.near);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.2f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_FALSE(row.physics().Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}));
    EXPECT_FALSE(row.physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 1.4f)) << "stops short";
    EXPECT_FALSE(row.physics().Raycast({0.0f, 0.0f}, {0.0f, 0.0f})) << "no direction";
}

TEST(PhysicsRaycast, ARayFromInsideReportsThatColliderAtDistanceZero) {
    Row row;
    // The middle box spans 3.5 to 4.5 in x and -0.5 to 0.5 in y, so the origin lies inside it.
    // With no surface crossed, the hit point is the origin itself and the normal is the reversed
    // direction.
    const auto hit = row.physics().Raycast({4.1f, 0.1f}, {0.0f, -1.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), row.middle);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, (Vec2{4.1f, 0.1f}));
    EXPECT_EQ(hit.normal, (Vec2{0.0f, 1.0f})) << "against the ray";
    EXPECT_TRUE(row.physics().Raycast({4.1f, 0.1f}, {0.0f, -1.0f}, 0.0f)) << "even with no length";
}

TEST(PhysicsRaycast, HitsHoldHandlesThatReadAbsentOnceTheColliderIsDestroyed) {
    Row row;
    const auto hits = row.physics().RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_EQ(hits.size(), 3u);
    // No step runs between this and the checks, so the handles must read absent straight after the
    // call.
    row.world.Destroy(&row.middle->gameObject());
    EXPECT_FALSE(hits[1].collider);
    EXPECT_FALSE(hits[1].gameObject);
    EXPECT_TRUE(hits[0].collider);
}

TEST(PhysicsOverlap, FindsCollidersTouchingTheCircleByMaskInRegistrationOrder) {
    Row row;
    PhysicsWorld& p = row.physics();
    std::vector<Ref<Collider>> found;
    // The circle spans x = 2 to 6 and so reaches all three boxes. The middle one is closest to its
    // centre yet comes second, which tells registration order from distance order.
    EXPECT_EQ(p.OverlapCircleAll({4.0f, 0.0f}, 2.0f, PhysicsWorld::kAllLayers, found), 3);
    EXPECT_EQ(found[0].get(), row.near);
    EXPECT_EQ(found[1].get(), row.middle);
    EXPECT_EQ(found[2].get(), row.far);
    // Layer mask 1 drops the middle box and the final false drops the trigger, which leaves near.
    EXPECT_EQ(p.OverlapCircleAll({4.0f, 0.0f}, 2.0f, 1u, found, false), 1);
    EXPECT_EQ(found[0].get(), row.near);
    // The closest corners, (2.5, 0.5) and (3.5, 0.5), are about 0.71 away, beyond the radius of
    // 0.45.
    EXPECT_EQ(p.OverlapCircleAll({3.0f, 1.0f}, 0.45f, PhysicsWorld::kAllLayers, found), 0)
        << "between the corners";
    EXPECT_EQ(p.OverlapCircle({6.0f, 0.6f}, 0.2f), row.far);
    EXPECT_EQ(p.OverlapCircle({6.0f, 0.6f}, 0.2f, PhysicsWorld::kAllLayers, false), nullptr);
}

TEST(PhysicsOverlap, QueriesNestWithoutDisturbingEachOther) {
    Row row;
    PhysicsWorld& p = row.physics();
    std::vector<std::string> seen;
    // The inner query runs while the outer result is still being walked; a result buffer shared by
    // both would be overwritten here.
    for (const auto& outer : p.OverlapCircleAll({4.0f, 0.0f}, 2.5f)) {
        const Vec2 at = outer->transform().position().xy();
        for (const auto& inner : p.RaycastAll(at + Vec2{0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f))
            seen.push_back(outer->gameObject().name() + ">" + inner.gameObject->name());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"near>near", "middle>middle", "far>far"}));
}

TEST(PhysicsCollider, ShapesFollowScaleAndANegativeXScaleMirrorsTheOffset) {
    struct Case {
        platform::Vec3 scale;
        Vec2 center;
        Vec2 extents;
    };
    // Offset and size both scale: with x scale 2 the centre is 10 + 1 * 2 = 12 and the half width
    // 0.5 * 2 = 1. With -1 the centre flips to 10 - 1 = 9, while the extents stay positive.
    for (const Case& c : {Case{{1.0f, 1.0f, 1.0f}, {11.0f, 0.0f}, {0.5f, 0.25f}},
                          Case{{-1.0f, 1.0f, 1.0f}, {9.0f, 0.0f}, {0.5f, 0.25f}},
                          Case{{2.0f, 3.0f, 1.0f}, {12.0f, 0.0f}, {1.0f, 0.75f}}}) {
        PhysicsScene s;
        auto* box = s.StaticBox("gun", {10.0f, 0.0f}, {1.0f, 0.5f});
        box->setOffset({1.0f, 0.0f});
        box->transform().setLocalScale(c.scale);
        s.Steps(1);
        EXPECT_NEAR(box->bounds().center.x, c.center.x, 1e-5f);
        EXPECT_NEAR(box->bounds().extents.x, c.extents.x, 1e-5f);
        EXPECT_NEAR(box->bounds().extents.y, c.extents.y, 1e-5f);
        const auto hit = s.physics().Raycast({c.center.x, 5.0f}, {0.0f, -1.0f});
        ASSERT_TRUE(hit) << c.scale.x;
        EXPECT_NEAR(hit.point.y, c.extents.y, 1e-4f) << "the Box2D shape matches the bounds";
    }
}

TEST(PhysicsCollider, CapsulesAndCirclesHaveTheirAuthoredExtent) {
    PhysicsScene s;
    platform::GameObject* o = s.world.CreateObject("capsule");
    o->transform().setPosition({0.0f, 2.0f});
    auto* capsule = o->AddComponent<platform::CapsuleCollider2D>();
    capsule->setSize({1.0f, 3.0f});
    platform::GameObject* h = s.world.CreateObject("pill");
    h->transform().setPosition({5.0f, 2.0f});
    auto* side = h->AddComponent<platform::CapsuleCollider2D>();
    side->setSize({3.0f, 1.0f});
    side->setDirection(platform::CapsuleDirection2D::Horizontal);
    platform::GameObject* c = s.world.CreateObject("ball");
    c->transform().setPosition({10.0f, 2.0f});
    c->AddComponent<platform::CircleCollider2D>()->setRadius(0.75f);
    s.Steps(1);
    EXPECT_NEAR(capsule->bounds().extents.x, 0.5f, 1e-5f);
    EXPECT_NEAR(capsule->bounds().extents.y, 1.5f, 1e-5f);
    EXPECT_NEAR(side->bounds().extents.x, 1.5f, 1e-5f);
    EXPECT_NEAR(side->bounds().extents.y, 0.5f, 1e-5f);
    struct Probe {
        Vec2 from;
        float top;
    };
    // The off-centre rays test the round caps. At x = 0.3 the upright capsule's cap is centred at
    // y = 3 with radius 0.5, so its surface is at 3 + 0.4 = 3.4. At x = 6.4 the flat one's cap is
    // centred at x = 6, which gives 2 + 0.3 = 2.3.
    for (const Probe& p :
         {Probe{{0.0f, 9.0f}, 3.5f}, Probe{{0.3f, 9.0f}, 2.0f + 1.0f + std::sqrt(0.25f - 0.09f)},
          Probe{{5.0f, 9.0f}, 2.5f}, Probe{{6.4f, 9.0f}, 2.0f + std::sqrt(0.25f - 0.16f)},
          Probe{{10.0f, 9.0f}, 2.75f}}) {
        const auto hit = s.physics().Raycast(p.from, {0.0f, -1.0f});
        ASSERT_TRUE(hit) << p.from.x;
        EXPECT_NEAR(hit.point.y, p.top, 1e-3f) << p.from.x;
    }
    std::vector<platform::RaycastHit> hits;
    EXPECT_EQ(s.physics().RaycastAll({0.0f, 9.0f}, {0.0f, -1.0f}, 20.0f, PhysicsWorld::kAllLayers, hits), 1)
        << "one hit per collider, though a capsule is three shapes";
}

}  // namespace

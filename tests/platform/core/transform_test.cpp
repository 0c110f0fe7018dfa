/*
 * Checks how transforms combine along a parent chain, how children are ordered, and when the
 * hierarchy version changes. Positions are set in world or local space and read back in the other.
 * The version tests compare values only for equality, since a change is what matters and not its
 * size or direction.
 */
#include <gtest/gtest.h>

#include "platform/core/world.hpp"

namespace {

TEST(Transform, ChildPositionsComposeWithRotationAndScale) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    auto* parent = world.CreateObject("p");
    auto* child = world.CreateObject("c", &parent->transform());
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setLocalRotation(90);
    parent->transform().setLocalScale({2, 2, 1});
    // Scale, then rotate, then move: (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    child->transform().setLocalPosition({1, 0, 0});
    const auto p = child->transform().position();
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    child->transform().setPosition({0, 0, 0});
    // The way back undoes those steps in reverse: the world origin is (-10, 0) from the parent,
    // turning by -90 degrees gives (0, 10), and halving gives (0, 5).
    const auto back = child->transform().localPosition();
    EXPECT_NEAR(back.y, 5.0f, 1e-5f);
    EXPECT_NEAR(child->transform().position().x, 0.0f, 1e-5f);
}

TEST(Transform, MirroredParentFlipsChildOffsets) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    auto* parent = world.CreateObject("p");
    auto* child = world.CreateObject("c", &parent->transform());
    child->transform().setLocalPosition({1, 0, 0});
    parent->transform().setLocalScale({-1, 1, 1});
    EXPECT_FLOAT_EQ(child->transform().position().x, -1.0f);
}

TEST(Transform, ReparentingKeepsTheWorldPositionAndOrdersChildren) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    auto* a = world.CreateObject("a");
    auto* b = world.CreateObject("b");
    auto* c = world.CreateObject("c");
    a->transform().setPosition({3, 3, 0});
    b->transform().setPosition({1, 1, 0});
    // b stays at world (1, 1) under a parent at (3, 3), so its local position has to become (-2,
    // -2).
    b->transform().SetParent(&a->transform());
    c->transform().SetParent(&a->transform());
    EXPECT_FLOAT_EQ(b->transform().position().x, 1.0f);
    EXPECT_EQ(&a->transform().GetChild(0)->gameObject(), b);
    EXPECT_EQ(&a->transform().GetChild(1)->gameObject(), c);
    EXPECT_EQ(c->transform().GetSiblingIndex(), 1);
    // An index past the last child gives null, so callers can probe without checking the count.
    EXPECT_EQ(a->transform().GetChild(2), nullptr);
}

TEST(Transform, HierarchyVersionSeesAReparentEvenWhenVersionsWouldSumTheSame) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    auto* a = world.CreateObject("a");
    auto* b = world.CreateObject("b");
    auto* child = world.CreateObject("c", &a->transform());
    // b moves twice and a not at all, so the two parents enter the comparison with different
    // histories.
    b->transform().setPosition({1, 0, 0});
    b->transform().setPosition({2, 0, 0});
    const auto before = child->transform().hierarchyVersion();
    child->transform().SetParent(&b->transform(), false);
    EXPECT_NE(child->transform().hierarchyVersion(), before);
    const auto moved = child->transform().hierarchyVersion();
    // After the reparent only b is above the child, so moving a must leave the child's version
    // alone.
    a->transform().setPosition({5, 0, 0});
    EXPECT_EQ(child->transform().hierarchyVersion(), moved) << "the old parent no longer matters";
}

TEST(Transform, HierarchyVersionSeesParentMoves) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    auto* parent = world.CreateObject("p");
    auto* child = world.CreateObject("c", &parent->transform());
    const auto before = child->transform().hierarchyVersion();
    // Nothing on the child itself is touched. Its version still has to change, because its world
    // position depends on the parent.
    parent->transform().setPosition({1, 0, 0});
    EXPECT_NE(child->transform().hierarchyVersion(), before);
}

}  // namespace

/*
 * Checks that ray and circle queries find exactly the colliders a layer mask names, at their
 * present places and on their present layers. One scene lines up four boxes along the x axis. Each
 * case may change one of them between two steps, then asks for all hits of a ray, its first hit
 * and the collider at one point. A last test checks that the same high layers are also told apart
 * when bodies collide.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contact_probe.hpp"

namespace {

using platform::Vec2;

// Queries see static colliders and colliders on bodies alike, through whatever changed since they were
// made: a static collider moved or switched to another layer, a body's collider switched, high layers
// (those past the fifteenth share one bit of Box2D's filter data) told apart exactly.
struct QueryScene : PhysicsScene {
    // Declared ahead of the wall, whose initialiser needs it.
    int ground = world.layers().Find("Ground");
    static constexpr int kHighA = 20;
    static constexpr int kHighB = 27;
    // The four boxes are centred at x = 2, 4, 6 and 8, each 1 m wide, so a ray from the origin
    // starts outside them all and meets them in that order. The wall covers 1.5 to 2.5.
    platform::BoxCollider2D* wall = StaticBox("wall", {2.0f, 0.0f}, {1.0f, 1.0f}, false, ground);
    // On layer 0 and without gravity, so it stays in line with the ray.
    platform::RigidBody2D* crate = Body("crate", {4.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    platform::BoxCollider2D* highA = StaticBox("highA", {6.0f, 0.0f}, {1.0f, 1.0f}, false, kHighA);
    platform::BoxCollider2D* highB = StaticBox("highB", {8.0f, 0.0f}, {1.0f, 1.0f}, false, kHighB);

    // Shifts an unsigned one, so that layer 31 would be valid too.
    static unsigned Bit(int layer) { return 1u << static_cast<unsigned>(layer); }
    // Names in the order RaycastAll returns them. The cases compare whole vectors, so the order
    // from near to far is checked along with the content.
    std::vector<std::string> Along(unsigned mask) {
        std::vector<std::string> out;
        for (const auto& h : physics().RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, mask))
            out.push_back(h.gameObject->name());
        return out;
    }
    // An empty string stands for no hit, as it does in Overlapping, so a case can expect a miss in
    // the same field.
    std::string First(unsigned mask) {
        const auto hit = physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, mask);
        return hit ? hit.gameObject->name() : "";
    }
    // The 0.2 m circle fits well inside a 1 m box when placed at its centre, and does not reach
    // the neighbours.
    std::string Overlapping(Vec2 at, unsigned mask) {
        const platform::Collider* c = physics().OverlapCircle(at, 0.2f, mask);
        return c ? c->gameObject().name() : "";
    }
};

// One row of the table: a change, a mask and the answers expected from the three kinds of query.
struct QueryCase {
    const char* name;
    // Null when the scene is queried as it was built.
    std::function<void(QueryScene&)> change;  // before the next step
    // A function and not a number, because the ground layer's index is known only once a scene has
    // loaded its layers.
    std::function<unsigned(QueryScene&)> mask;
    std::vector<std::string> along;  // RaycastAll from the origin along +x
    std::string first;               // Raycast
    // Put on the box a case is about, or on one that the mask must leave out.
    Vec2 probe;                      // OverlapCircle there
    std::string overlapping;
};

class PhysicsQueryLayers : public testing::TestWithParam<QueryCase> {};

// The step before the change lets the physics world take in the original layout, so the case tests
// an update and not a first build. The step after it lets the change take effect before the
// queries.
TEST_P(PhysicsQueryLayers, FindWhatTheMaskNamesWhereItIsNow) {
    const QueryCase& c = GetParam();
    QueryScene scene;
    scene.Steps(1);
    // Calling an empty std::function throws, so cases without a change are skipped here.
    if (c.change) c.change(scene);
    scene.Steps(1);
    const unsigned mask = c.mask(scene);
    EXPECT_EQ(scene.Along(mask), c.along);
    EXPECT_EQ(scene.First(mask), c.first);
    EXPECT_EQ(scene.Overlapping(c.probe, mask), c.overlapping);
}

// Each change is checked from the side where a stale answer would show: a moved wall at its new
// and its old place, a switched collider under its new layer. The case with one high layer of two
// masks layer 27 and probes highA, on layer 20, at x = 6. As the two share a filter bit, only an
// exact comparison of layers gives the expected empty answer.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsQueryLayers,
    testing::Values(QueryCase{"everything",
                              nullptr,
                              [](QueryScene&) { return ~0u; },
                              {"wall", "crate", "highA", "highB"},
                              "wall",
                              {4.0f, 0.0f},
                              "crate"},
                    QueryCase{"staticLayerOnly",
                              nullptr,
                              [](QueryScene& s) { return QueryScene::Bit(s.ground); },
                              {"wall"},
                              "wall",
                              {4.0f, 0.0f},
                              ""},
                    QueryCase{"bodyLayerOnly",
                              nullptr,
                              [](QueryScene&) { return QueryScene::Bit(0); },
                              {"crate"},
                              "crate",
                              {2.0f, 0.0f},
                              ""},
                    QueryCase{"oneHighLayerOfTwo",
                              nullptr,
                              [](QueryScene&) { return QueryScene::Bit(QueryScene::kHighB); },
                              {"highB"},
                              "highB",
                              {6.0f, 0.0f},
                              ""},
                    QueryCase{"movedStaticCollider",
                              [](QueryScene& s) {
                                  // Beyond highB at 8 but within the ray's 20 m, so the wall must
                                  // still be found, only further away.
                                  s.wall->transform().setPosition({10.0f, 0.0f});
                              },
                              [](QueryScene& s) { return QueryScene::Bit(s.ground); },
                              {"wall"},
                              "wall",
                              {10.0f, 0.0f},
                              "wall"},
                    QueryCase{"movedStaticColliderLeftItsPlace",
                              [](QueryScene& s) {
                                  // The same move, now probed at x = 2: the ray finds the wall at
                                  // 10 while its old place must be empty.
                                  s.wall->transform().setPosition({10.0f, 0.0f});
                              },
                              [](QueryScene& s) { return QueryScene::Bit(s.ground); },
                              {"wall"},
                              "wall",
                              {2.0f, 0.0f},
                              ""},
                    QueryCase{"staticColliderToAnotherLayer",
                              [](QueryScene& s) { s.wall->gameObject().setLayer(0); },
                              [](QueryScene&) { return QueryScene::Bit(0); },
                              {"wall", "crate"},
                              "wall",
                              {2.0f, 0.0f},
                              "wall"},
                    QueryCase{"bodyColliderToAStaticOnlyLayer",
                              [](QueryScene& s) { s.crate->gameObject().setLayer(s.ground); },
                              [](QueryScene& s) { return QueryScene::Bit(s.ground); },
                              {"wall", "crate"},
                              "wall",
                              {4.0f, 0.0f},
                              "crate"},
                    QueryCase{"highLayerSwitched",
                              [](QueryScene& s) { s.highA->gameObject().setLayer(QueryScene::kHighB); },
                              [](QueryScene&) { return QueryScene::Bit(QueryScene::kHighB); },
                              {"highA", "highB"},
                              "highA",
                              {6.0f, 0.0f},
                              "highA"},
                    QueryCase{"disabledStaticCollider",
                              [](QueryScene& s) { s.wall->setEnabled(false); },
                              [](QueryScene&) { return ~0u; },
                              {"crate", "highA", "highB"},
                              "crate",
                              {2.0f, 0.0f},
                              ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs of layers that never collide do not touch, on the low layers and the shared high ones alike.
TEST(PhysicsLayerFilter, HighLayersCollideByTheMatrixNotByTheirSharedBit) {
    // Two equal boxes fall on a ground of layer 27, one from layer 20 and one from 27. Only the
    // pair 20 and 27 is ignored, so a filter that went by the shared bit would treat both boxes
    // alike, and one of the two checks would fail.
    PhysicsScene scene;
    constexpr int kHighA = 20;
    constexpr int kHighB = 27;
    scene.physics().IgnoreLayerCollision(kHighA, kHighB);
    scene.Ground(kHighB);
    // The boxes are 3 m apart and so do not touch each other on the way down.
    platform::RigidBody2D* ignored = scene.Body("ignored", {0.0f, 2.0f}, {1.0f, 1.0f}, 1.0f, kHighA);
    platform::RigidBody2D* resting = scene.Body("resting", {3.0f, 2.0f}, {1.0f, 1.0f}, 1.0f, kHighB);
    // The resting box has 1.5 m to fall and lands after about 0.55 s. In the full time the other
    // drops about 11 m, far below the -1 that is checked.
    scene.Seconds(1.5f);
    EXPECT_LT(ignored->transform().position().y, -1.0f) << "falls through the ground";
    EXPECT_NEAR(resting->transform().position().y, 0.5f, 0.05f) << "rests on it";
}

}  // namespace

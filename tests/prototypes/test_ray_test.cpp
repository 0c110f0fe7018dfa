/*
 * Checks a probe that looks straight down with a ray and logs what it meets: one line for a target
 * tagged Background, a second when its own box touches that target. Each case builds a scene, lets
 * it settle and compares the info lines of a single frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/physics/contact_probe.hpp"
#include "prototypes/test_ray.hpp"

namespace {

using platform::LogLevel;
using platform::Vec2;

constexpr int kProbeLayer = 1;   // the probe's own box, outside the ray's mask
constexpr int kTargetLayer = 5;  // what the ray looks for

struct RayCase {
    std::string name;
    bool target;                     // something lies under the probe
    std::string tag;                 // its tag
    float below;                     // metres from the probe down to the target's top
    bool box;                        // the probe has a box
    std::vector<std::string> lines;  // info lines of one frame
};

class TestRayProbe : public ::testing::TestWithParam<RayCase> {};

TEST_P(TestRayProbe, LogsWhatItsRayMeets) {
    const RayCase& c = GetParam();
    PhysicsScene s;
    if (c.target) {
        // The box is 1 high, so its centre lies half a metre under its top: with below at 0.5 the
        // centre is at -1 and the top at -0.5.
        platform::BoxCollider2D* target =
            s.StaticBox("target", {0.0f, -c.below - 0.5f}, {4.0f, 1.0f}, false, kTargetLayer);
        target->gameObject().setTag(c.tag);
    }
    platform::GameObject* probe = s.world.CreateObject("probe");
    probe->setLayer(kProbeLayer);
    auto* body = probe->AddComponent<platform::RigidBody2D>();
    body->setGravityScale(0.0f);
    auto* ray = probe->AddComponent<TestRay>();
    ray->rayLayer = 1u << kTargetLayer;
    ray->distance = 2.0f;
    if (c.box) {
        auto* box = probe->AddComponent<platform::BoxCollider2D>();
        box->setSize({0.5f, 0.5f});
        // A trigger, so that overlapping the target does not push the probe away.
        box->setIsTrigger(true);
        ray->boxCollider = box;
    }
    platform::LogCapture log;
    s.world.Step(0.02f);  // start hook, shapes built
    s.world.Step(0.02f);
    // Drops what the two settling steps logged, leaving one frame to compare.
    log.clear();
    s.world.Step(0.02f);
    std::vector<std::string> info;
    for (const auto& line : log.lines())
        if (line.level == LogLevel::info) info.push_back(line.text);
    EXPECT_EQ(info, c.lines);
}

// The ray is 2 long, so a top 3 below is missed. The probe's box reaches 0.25 down: it overlaps a
// top at 0.1 but not one at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, TestRayProbe,
    ::testing::Values(RayCase{"NothingBelow", false, "", 0.0f, true, {}},
                      RayCase{"TooFarBelow", true, "Background", 3.0f, true, {}},
                      RayCase{"OtherTag", true, "Ground", 0.5f, true, {}},
                      RayCase{"BackgroundApart", true, "Background", 0.5f, true, {"Background"}},
                      RayCase{
                          "BackgroundTouching", true, "Background", 0.1f, true, {"Background", "touching"}},
                      RayCase{"NoBox", true, "Background", 0.1f, false, {"Background"}}),
    [](const auto& info) { return info.param.name; });

// Three steps give one line, so the lack is not repeated in each frame.
TEST(TestRayProbe, AMissingBoxIsReportedOnceAtStart) {
    PhysicsScene s;
    platform::LogCapture log;
    platform::GameObject* probe = s.world.CreateObject("probe");
    probe->AddComponent<TestRay>()->distance = 1.0f;
    s.Steps(3);
    EXPECT_EQ(log.count(LogLevel::error, "TestRay on 'probe' has no _box; no touching test"), 1);
}

}  // namespace

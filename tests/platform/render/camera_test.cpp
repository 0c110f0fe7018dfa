/*
 * Checks the camera's conversions between output pixels and world units, and which camera counts
 * as the main one. Both tests build their own world from the source data folder and add cameras
 * through AddCamera. The conversion test repeats for a list of output sizes and sets the size on
 * the world's render system before it converts, because the results depend on it. The main camera
 * test is one running sequence, where the later checks rely on the cameras added, disabled or
 * destroyed above them.
 */
#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"

namespace {

// The pointer is borrowed from the world, so it is good only while the world and the object live.
platform::Camera* AddCamera(platform::World& world, const std::string& name, platform::Vec3 at,
                            const std::string& tag = "Untagged") {
    platform::GameObject* o = world.CreateObject(name);
    o->setTag(tag);
    o->transform().setPosition(at);
    return o->AddComponent<platform::Camera>();
}

struct OutputCase {
    int width, height;
    float orthographicSize;
};

class RenderCameraConversion : public ::testing::TestWithParam<OutputCase> {};

TEST_P(RenderCameraConversion, ScreenAndWorldPointsRoundTripAndMatchTheOutputEdges) {
    const OutputCase c = GetParam();
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    platform::RenderSystem::Of(world).setOutputSize(c.width, c.height);
    platform::Camera* camera = AddCamera(world, "cam", {12.5f, -3.0f, -10.0f});
    camera->orthographicSize = c.orthographicSize;

    // The screen centre is the camera's position; the top edge is orthographicSize above it.
    const platform::Vec3 centre = camera->ScreenToWorldPoint({c.width / 2.0f, c.height / 2.0f, 0.0f});
    EXPECT_NEAR(centre.x, 12.5f, 1e-4f);
    EXPECT_NEAR(centre.y, -3.0f, 1e-4f);
    // At 1280 x 720 with size 5 the right edge is 5 * 1280 / 720 = 8.89 units from the centre, so
    // this corner lies at (21.39, 2).
    const platform::Vec3 topRight = camera->ScreenToWorldPoint({float(c.width), float(c.height), 0.0f});
    EXPECT_NEAR(topRight.y, -3.0f + c.orthographicSize, 1e-4f);
    EXPECT_NEAR(topRight.x, 12.5f + c.orthographicSize * c.width / float(c.height), 1e-3f);
    const platform::Vec3 origin = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(origin.y, -3.0f - c.orthographicSize, 1e-4f) << "screen y grows upwards from the bottom";

    // The last point is far off screen: at 1280 x 720 and size 5 a unit is 72 pixels, so x = -40
    // gives 640 - 52.5 * 72 = -3140. Clamping to the output would break the round trip.
    for (const platform::Vec3 world_point :
         {platform::Vec3{12.5f, -3.0f, 0.0f}, platform::Vec3{0.0f, 0.0f, 4.0f},
          platform::Vec3{15.25f, -1.75f, 0.0f}, platform::Vec3{-40.0f, 9.0f, 0.0f}}) {
        const platform::Vec3 screen = camera->WorldToScreenPoint(world_point);
        const platform::Vec3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, world_point.x, 1e-3f);
        EXPECT_NEAR(back.y, world_point.y, 1e-3f);
        EXPECT_EQ(back.z, world_point.z) << "depth passes through";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RenderCameraConversion,
                         ::testing::Values(OutputCase{1280, 720, 5.0f}, OutputCase{1920, 1080, 5.0f},
                                           OutputCase{640, 360, 3.5f}, OutputCase{1024, 768, 7.0f},
                                           OutputCase{17, 9, 1.0f}));

TEST(RenderCamera, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabledOne) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    EXPECT_EQ(platform::Camera::main(world), nullptr);
    platform::Camera* plain = AddCamera(world, "plain", {});
    EXPECT_EQ(platform::Camera::main(world), plain);
    platform::Camera* tagged = AddCamera(world, "tagged", {}, "MainCamera");
    AddCamera(world, "tagged later", {}, "MainCamera");
    EXPECT_EQ(platform::Camera::main(world), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(platform::Camera::main(world)->gameObject().name(), "tagged later");
    // The first tagged camera is still disabled, so once the second is gone the choice falls back
    // to the untagged one.
    world.Destroy(&platform::Camera::main(world)->gameObject());
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(platform::Camera::main(world), plain);
}

}  // namespace

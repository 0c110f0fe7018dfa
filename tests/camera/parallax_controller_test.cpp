/*
 * Checks how tagged scenery layers shift when the camera moves. Each layer moves sideways by its
 * group's factor times the camera's last motion, with the sign reversed, and follows the camera's
 * full motion vertically. Layers are gathered into groups when the controller starts, so a test
 * creates them before it calls Parallax and moves the camera afterwards.
 */
#include "camera/parallax_controller.hpp"

#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"

namespace {

class ParallaxTest : public ::testing::Test {
  protected:
    ParallaxTest() {
        cameraObject = world.CreateObject("camera");
        cameraObject->transform().setPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<platform::Camera>();
    }
    platform::GameObject* Layer(const char* tag, platform::Vec3 at) {
        platform::GameObject* o = world.CreateObject(tag);
        o->setTag(tag);
        o->transform().setPosition(at);
        return o;
    }
    // The frame at the end starts the controller, with its factors and camera already set. That
    // fixes the groups and the camera position from which the next motion is measured.
    ParallaxController* Parallax(float clouds, float nearHills, float farHills) {
        auto* p = world.CreateObject("parallax")->AddComponent<ParallaxController>();
        p->cloudLayerSpeedModifier = clouds;
        p->nearHillLayerSpeedModifier = nearHills;
        p->farHillLayerSpeedModifier = farHills;
        p->myCamera = camera;
        Frame();
        return p;
    }
    void Frame() { world.Step(1.0f / 60.0f); }

    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    platform::GameObject* cameraObject = nullptr;
    platform::Camera* camera = nullptr;
};

TEST_F(ParallaxTest, EachGroupMovesByItsFactorAndFollowsTheCameraVertically) {
    platform::GameObject* cloud = Layer("CloudLayer", {1.0f, 4.0f, 0.0f});
    platform::GameObject* nearHill = Layer("NearLayer", {2.0f, -3.0f, 0.0f});
    platform::GameObject* farHill = Layer("FarLayer", {3.0f, -2.0f, 1.0f});
    Parallax(-1.0f, 0.5f, 0.0f);
    // Sideways the shift is factor times -2: the cloud goes from 1 to 1 + 2 = 3, the near hill
    // from 2 to 2 - 1 = 1, and the far hill stays at 3. All three rise by 1, whatever their
    // factor.
    cameraObject->transform().setPosition({2.0f, 1.0f, -10.0f});
    Frame();
    // The camera moved by (+2, +1): the diffs are (-2, -1).
    EXPECT_EQ(cloud->transform().position(), (platform::Vec3{3.0f, 5.0f, 0.0f}))
        << "-1 keeps it fixed on screen";
    EXPECT_EQ(nearHill->transform().position(), (platform::Vec3{1.0f, -2.0f, 0.0f}))
        << "above 0 moves against the camera";
    EXPECT_EQ(farHill->transform().position(), (platform::Vec3{3.0f, -1.0f, 1.0f}))
        << "0 stays put in the world";
    Frame();
    EXPECT_EQ(cloud->transform().position(), (platform::Vec3{3.0f, 5.0f, 0.0f}))
        << "no camera motion, no shift";
}

TEST_F(ParallaxTest, AnEmptyGroupIsSkippedAndLaterTaggedObjectsAreNotMoved) {
    platform::GameObject* farHill = Layer("FarLayer", {0.0f, 0.0f, 0.0f});
    ParallaxController* p = Parallax(1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(p->clouds.empty());
    // Has the right tag but comes after the groups were gathered, so it stays at 0 while the
    // earlier one moves to -1.
    platform::GameObject* late = Layer("FarLayer", {0.0f, 0.0f, 0.0f});
    cameraObject->transform().setPosition({1.0f, 0.0f, -10.0f});
    Frame();
    EXPECT_EQ(farHill->transform().position().x, -1.0f);
    EXPECT_EQ(late->transform().position().x, 0.0f);
}

TEST_F(ParallaxTest, ADestroyedLayerObjectIsSkippedAndTheRestOfItsGroupStillMoves) {
    platform::GameObject* gone = Layer("NearLayer", {0.0f, 0.0f, 0.0f});
    platform::GameObject* kept = Layer("NearLayer", {5.0f, 0.0f, 0.0f});
    ParallaxController* p = Parallax(0.0f, 1.0f, 0.0f);
    ASSERT_EQ(p->nearHills.size(), 2u);
    world.Destroy(gone);
    cameraObject->transform().setPosition({1.0f, 0.0f, -10.0f});
    Frame();
    // The entry keeps its place in the group and reads as null, so whoever walks the list has to
    // check each one.
    EXPECT_EQ(p->nearHills[0].get(), nullptr) << "the destroyed one reads as absent";
    EXPECT_EQ(kept->transform().position().x, 4.0f) << "the other one of its group still moves";
    Frame();
    EXPECT_EQ(kept->transform().position().x, 4.0f);
}

}  // namespace

// The level kit's showcase levels, one per theme, headless with the systems the program makes: what the map
// draws must be sound ground to stand and walk on, and the backdrop must fill the camera's view wherever it
// looks, so that the camera's background colour never shows.
#include <gtest/gtest.h>
#include "game/level_state.hpp"
#include "support/frames.hpp"

#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "combat/grenade_controller.hpp"
#include "level_start.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"

namespace {

using platform::Key;
using platform::Vec2;

// What a map draws for the kit (data/maps/Kit*.map): the ground floor's top is y 0, the soldier stands in the
// middle of his cell at x 9.25, the left bound stops him at x 7.5 and the first pit opens at x 46.
constexpr float kFloorTop = 0.0f;
constexpr float kStartX = 9.25f;
constexpr float kPitStart = 46.0f;

class KitLevel : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        const auto error = test_support::StartLevel(world, store, -1, 0, GetParam());
        ASSERT_FALSE(error) << (error ? error->what() : "");
        Frame();
        soldier = world.FindObjectOfType<MyPlayerController>();
        ASSERT_NE(soldier, nullptr);
    }

    void Frame(int frames = 1) { test_support::StepFrames(world, frames); }
    void Seconds(float s) { Frame(test_support::FramesIn(s)); }
    void Hold(Key key) { platform::Input::Of(world).SetKey(key, true); }
    void Release(Key key) { platform::Input::Of(world).SetKey(key, false); }
    platform::Vec3 Position() const { return soldier->transform().position(); }

    static bool Covers(const platform::WorldSpriteDraw& d, Vec2 p) {
        return p.x >= d.center.x - d.size.x * 0.5f && p.x <= d.center.x + d.size.x * 0.5f &&
               p.y >= d.center.y - d.size.y * 0.5f && p.y <= d.center.y + d.size.y * 0.5f;
    }

    // Samples the last frame's view on a grid (one point every 20 output pixels). The sky, opaque, must lie
    // under every point; under the floor's top every point must show ground (a floor, its cut face or a
    // pit's dark inside), not backdrop. Returns the first point that fails, described.
    std::string FirstUncoveredPoint() {
        auto& render = platform::RenderSystem::Of(world);
        const platform::Camera* camera = platform::Camera::main(world);
        if (!camera) return "no camera";
        const platform::View view = camera->view();
        const int groundLayer = render.sortingLayers().IndexOfName("Ground");
        const auto& sprites = render.drawList().sprites;
        for (int py = 0; py <= view.height; py += 20) {
            for (int px = 0; px <= view.width; px += 20) {
                const platform::Vec3 w =
                    view.ScreenToWorld({static_cast<float>(std::min(px, view.width - 1)),
                                        static_cast<float>(std::min(py, view.height - 1)), 0});
                const Vec2 p{w.x, w.y};
                bool sky = false, ground = false;
                for (const auto& d : sprites) {
                    if (!d.sprite || !Covers(d, p)) continue;
                    const std::string& name = d.sprite->name;
                    sky = sky || (name.size() > 4 && name.rfind("bg_", 0) == 0 &&
                                  name.compare(name.size() - 4, 4, "_sky") == 0);
                    ground = ground || d.sortingLayer == groundLayer;
                }
                const bool underFloor = p.y < kFloorTop - 0.05f;
                if (!sky || (underFloor && !ground))
                    return std::string(!sky ? "no sky" : "no ground") + " at world (" + std::to_string(p.x) +
                           ", " + std::to_string(p.y) + ")";
            }
        }
        return "";
    }

    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    MyPlayerController* soldier = nullptr;
};

TEST_P(KitLevel, TheSoldierTheMapPlacesStandsOnTheFloorAfterASecond) {
    Seconds(1.0f);
    EXPECT_TRUE(soldier->IsGrounded());
    EXPECT_FALSE(soldier->dead);
    EXPECT_NEAR(Position().y, kFloorTop, 0.05f);
    EXPECT_NEAR(Position().x, kStartX, 0.05f);
}

TEST_P(KitLevel, WalkingRightAlongTheFloorHeStaysOnItUntilThePit) {
    Seconds(0.5f);
    Hold(Key::right);
    float lowest = Position().y;
    for (int i = 0; i < 8 * 60; ++i) {
        Frame();
        lowest = std::min(lowest, Position().y);
        ASSERT_FALSE(soldier->dead) << "dead at x " << Position().x;
    }
    Release(Key::right);
    EXPECT_GT(lowest, kFloorTop - 0.05f);
    // Under the one-way platforms and past the crate, the barrels and the no-crawl zone: at his running
    // pace nothing stops him, and he is still short of the pit.
    EXPECT_GT(Position().x, kStartX + 3.5f * 7.5f);
    EXPECT_LT(Position().x, kPitStart);
    Seconds(0.5f);
    EXPECT_TRUE(soldier->IsGrounded());
}

// The one-way platforms are steps a jump apart: the first (x 14 to 17) 1 unit up, the second (x 17.5 to 20)
// 2 units up, and the first upper floor, a one-way walkway from x 20, 3 units up. Running right, he jumps
// from each step as soon as he stands on it.
TEST_P(KitLevel, JumpingUpThroughTheOneWayPlatformsHeClimbsToTheUpperFloor) {
    soldier->transform().setPosition({15.25f, 0.0f, 0.0f});
    Seconds(0.5f);
    ASSERT_TRUE(soldier->IsGrounded());
    // Jumps and waits (at most 2 s) until he stands again.
    auto jumpAndLand = [&] {
        Hold(Key::space);
        Frame();
        Release(Key::space);
        Frame(10);
        // The ground rays see a floor just before his feet meet it: he stands once they have seen it
        // for a sixth of a second.
        for (int i = 0, seen = 0; i < 110 && seen < 10; ++i) {
            Frame();
            seen = soldier->IsGrounded() ? seen + 1 : 0;
        }
        return Position();
    };
    EXPECT_NEAR(jumpAndLand().y, 1.0f, 0.05f) << "on the first platform";
    Hold(Key::right);
    EXPECT_NEAR(jumpAndLand().y, 2.0f, 0.05f) << "on the second platform, at x " << Position().x;
    const platform::Vec3 top = jumpAndLand();
    Release(Key::right);
    EXPECT_NEAR(top.y, 3.0f, 0.05f) << "on the upper floor, at x " << top.x;
    EXPECT_GT(top.x, 20.0f);
    Seconds(0.5f);
    EXPECT_NEAR(Position().y, 3.0f, 0.05f);
    EXPECT_TRUE(soldier->IsGrounded());
}

// The no-crawl zone drawn over x 32 to 35 on the ground floor marks him from entering to leaving.
TEST_P(KitLevel, TheDrawnNoCrawlZoneMarksHimWhileHeWalksThroughIt) {
    soldier->transform().setPosition({30.0f, 0.0f, 0.0f});
    Seconds(0.3f);
    EXPECT_FALSE(soldier->noCrawlArea);
    Hold(Key::right);
    for (int i = 0; i < 120 && Position().x < 33.5f; ++i)
        Frame();
    EXPECT_TRUE(soldier->noCrawlArea) << "at x " << Position().x;
    for (int i = 0; i < 120 && Position().x < 36.0f; ++i)
        Frame();
    Release(Key::right);
    Frame();
    EXPECT_FALSE(soldier->noCrawlArea) << "at x " << Position().x;
}

// Walking on into the pit at x 46 is the end of him: nothing catches him before the level's bottom.
TEST_P(KitLevel, WalkingIntoThePitHeFallsToHisDeath) {
    soldier->transform().setPosition({43.0f, 0.0f, 0.0f});
    Seconds(0.3f);
    Hold(Key::right);
    for (int i = 0; i < 4 * 60 && !soldier->dead; ++i)
        Frame();
    EXPECT_TRUE(soldier->dead) << "at (" << Position().x << ", " << Position().y << ")";
    EXPECT_LT(Position().y, kFloorTop - 5.0f);
    EXPECT_GT(Position().x, kPitStart);
}

// The trap over x 56 to 58 gives way under a soldier who stops on it; the walled pit under it is shallow
// enough to jump out of.
TEST_P(KitLevel, TheTrapDropsHimIntoAShallowPitHeJumpsOutOf) {
    soldier->transform().setPosition({57.0f, 0.2f, 0.0f});
    Seconds(2.0f);
    EXPECT_NEAR(Position().y, -1.0f, 0.05f) << "in the trap's pit";
    EXPECT_FALSE(soldier->dead);
    Hold(Key::right);
    Hold(Key::space);
    Frame();
    Release(Key::space);
    Seconds(1.5f);
    Release(Key::right);
    EXPECT_NEAR(Position().y, kFloorTop, 0.05f) << "out, at x " << Position().x;
    EXPECT_GT(Position().x, 58.0f);
}

TEST_P(KitLevel, TheBackdropAndTheGroundFillTheViewWhereverTheCameraLooks) {
    Frame();
    EXPECT_EQ(FirstUncoveredPoint(), "") << "at the start";
    // Against the left bound.
    Hold(Key::left);
    Seconds(1.5f);
    Release(Key::left);
    EXPECT_NEAR(Position().x, 7.75f, 0.1f);
    Seconds(1.0f);
    EXPECT_EQ(FirstUncoveredPoint(), "") << "at the left bound";
    // Walking right, over the first stretch of floor.
    Hold(Key::right);
    for (int i = 0; i < 6; ++i) {
        Seconds(1.0f);
        EXPECT_EQ(FirstUncoveredPoint(), "") << "walking, at x " << Position().x;
    }
    Release(Key::right);
    // Past the pit, in the middle and against the right bound: the camera moves with him, the layers at
    // their own paces.
    for (const float x : {50.0f, 75.0f, 109.0f}) {
        soldier->transform().setPosition({x, 3.0f, 0.0f});
        Seconds(1.5f);
        EXPECT_EQ(FirstUncoveredPoint(), "") << "with the soldier put at x " << x;
    }
}

// A grenade drawn into a level lies there unlit: it waits for a shot or a blast instead of going off a few
// seconds after the level starts, wherever the soldier is.
TEST_P(KitLevel, ALyingGrenadeWaitsForAShot) {
    std::vector<GrenadeController*> grenades;
    world.FindObjectsOfType(grenades);
    ASSERT_FALSE(grenades.empty()) << "the kit draws a grenade";
    world.trace().Capture();
    Seconds(20.0f);
    for (const GrenadeController* g : grenades)
        EXPECT_FALSE(g->worked) << "went off on its own";
    EXPECT_EQ(world.trace().Last("explosion"), nullptr);
    grenades.front()->TakeDamage(10, {1.0f, 0.0f}, {});
    EXPECT_TRUE(grenades.front()->worked);
    const nlohmann::json* blast = world.trace().Last("explosion");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ((*blast)["kind"], "grenade");
}

INSTANTIATE_TEST_SUITE_P(Themes, KitLevel, ::testing::Values("KitCity", "KitOutskirts", "KitLab"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

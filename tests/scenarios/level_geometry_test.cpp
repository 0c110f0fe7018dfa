// Every shipped level, loaded as the program loads it: what the soldier and the zombies stand, walk and
// climb on is drawn where it is, and nothing they use lies buried in drawn solid ground. A player who sees
// a zombie floating in the sky or walking inside the pavement has met an undrawn collider.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "camera/player_position.hpp"
#include "game/level_state.hpp"
#include "level_geometry.hpp"
#include "level_start.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/store/settings_store.hpp"
#include "support/shipped_levels.hpp"

namespace {

using test_support::GeometryFault;

class ShippedLevelGeometry : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        const auto error = test_support::StartLevel(world, store, GetParam(), 0);
        ASSERT_FALSE(error) << (error ? error->what() : "");
        world.Step(1.0f / 60.0f);
    }
    void TearDown() override { LevelState::Of(world).soldierPosition = {}; }
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
};

std::string Describe(const std::vector<GeometryFault>& faults) {
    std::ostringstream out;
    for (const GeometryFault& f : faults)
        out << "\n  " << f.object << ": " << f.what << " at (" << f.at.x << ", " << f.at.y << ")";
    return out.str();
}

TEST_P(ShippedLevelGeometry, EverythingStoodOnOrClimbedIsDrawnOnAVisibleLayer) {
    const test_support::LevelGeometry geometry(world);
    EXPECT_GT(geometry.surfaces().size(), 0u) << "a level has floors";
    EXPECT_GT(geometry.walls().size(), 0u) << "a level has walls to climb";
    const std::vector<GeometryFault> faults = geometry.UndrawnFaults();
    EXPECT_TRUE(faults.empty()) << "level scene " << GetParam() << ":" << Describe(faults);
}

TEST_P(ShippedLevelGeometry, NothingWalkedOrClimbedOnLiesInsideDrawnSolidGround) {
    const test_support::LevelGeometry geometry(world);
    const std::vector<GeometryFault> faults = geometry.BuriedFaults();
    EXPECT_TRUE(faults.empty()) << "level scene " << GetParam() << ":" << Describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelGeometry, ::testing::Range(0, test_support::ShippedLevelCount()),
                         [](const auto& info) { return "Scene" + std::to_string(info.param); });

}  // namespace

namespace {

// The check itself, over a few pieces set down by hand: a drawn floor passes; a ledge without a picture, a
// walkway inside a floor's drawn fill and a wall running deep into it are each found.
class GeometryCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        world.setStore(&store);
        platform::InstallStandardSystems(world);
        ground = world.layers().Find("Ground");
        climb = world.layers().Find("TransparentFX");
    }
    platform::GameObject* Box(const char* name, platform::Vec2 at, platform::Vec2 size, int layer,
                              bool trigger) {
        platform::GameObject* o = world.CreateObject(name);
        o->setLayer(layer);
        o->transform().setPosition({at.x, at.y, 0.0f});
        auto* box = o->AddComponent<platform::BoxCollider2D>();
        box->setSize(size);
        box->setIsTrigger(trigger);
        return o;
    }
    void Picture(platform::GameObject* on, platform::Vec2 offset, platform::Vec2 size, const char* layer) {
        platform::GameObject* o = world.CreateObject("Picture", &on->transform());
        o->transform().setLocalPosition({offset.x, offset.y, 0.0f});
        auto* r = o->AddComponent<platform::SpriteRenderer>();
        r->sprite = world.assets().Get<platform::Sprite>("tile_city_top");
        r->size = size;
        r->sortingLayerName = layer;
    }
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    int ground = -1, climb = -1;
};

TEST_F(GeometryCheck, FindsUndrawnAndBuriedPiecesAndPassesDrawnOnes) {
    // A street: its top at y 0, its picture 1 deep and its fill 4 deep under it.
    platform::GameObject* street = Box("Street", {0.0f, -0.1f}, {20.0f, 0.2f}, ground, false);
    Picture(street, {0.0f, -2.2f}, {20.0f, 4.6f}, "Ground");
    platform::GameObject* ledge = Box("Bare ledge", {4.0f, 3.0f}, {2.0f, 0.2f}, ground, false);
    (void)ledge;
    platform::GameObject* walkway = Box("Walkway in the street", {-4.0f, -2.0f}, {2.0f, 0.2f}, ground, false);
    Picture(walkway, {0.0f, 0.0f}, {2.0f, 0.2f}, "Ground");
    platform::GameObject* wall = Box("Deep wall", {8.0f, -1.0f}, {1.0f, 4.0f}, climb, true);
    Picture(wall, {0.0f, 0.0f}, {1.0f, 4.0f}, "Default");
    platform::GameObject* fine = Box("Wall over the street", {-8.0f, 2.0f}, {1.0f, 4.0f}, climb, true);
    Picture(fine, {0.0f, 0.0f}, {1.0f, 4.0f}, "Default");
    world.Step(1.0f / 60.0f);

    const test_support::LevelGeometry geometry(world, 1u << climb);
    const std::vector<GeometryFault> undrawn = geometry.UndrawnFaults();
    ASSERT_EQ(undrawn.size(), 1u) << Describe(undrawn);
    EXPECT_EQ(undrawn[0].object, "Bare ledge");
    const std::vector<GeometryFault> buried = geometry.BuriedFaults();
    ASSERT_EQ(buried.size(), 2u) << Describe(buried);
    EXPECT_EQ(buried[0].object, "Walkway in the street");
    EXPECT_EQ(buried[1].object, "Deep wall");
}

}  // namespace

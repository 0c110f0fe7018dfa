#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scenes/asset_library.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A 1 x 1 unit tile (32 pixels at 32 per unit) drawn over a floor `w` x `h` units, seen by a camera at
// `cameraX` showing 10 units of height (17.8 of width).
std::vector<platform::WorldSpriteDraw> Tiles(float w, float h, float cameraX, bool tiled = true) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& render = platform::RenderSystem::Of(world);
    auto* camera = world.CreateObject("cam")->AddComponent<platform::Camera>();
    camera->orthographicSize = 5.0f;
    camera->transform().setPosition({cameraX, 0.0f, -10.0f});
    auto* r = world.CreateObject("floor")->AddComponent<platform::SpriteRenderer>();
    r->sprite = world.assets().Get<platform::Sprite>("tile_city_fill");
    r->size = {w, h};
    r->tiled = tiled;
    world.Step(kFrame);
    return render.drawList().sprites;
}

TEST(RenderTiling, ATiledSpriteRepeatsAtItsOwnSizeFromTheTopLeftAndCutsTheLastTile) {
    const auto tiles = Tiles(3.5f, 2.0f, 0.0f);
    ASSERT_EQ(tiles.size(), 8u) << "4 columns (the last half a tile) by 2 rows";
    EXPECT_FLOAT_EQ(tiles[0].center.x, -1.25f);
    EXPECT_FLOAT_EQ(tiles[0].center.y, 0.5f);
    EXPECT_FLOAT_EQ(tiles[0].size.x, 1.0f);
    const auto& last = tiles[3];
    EXPECT_FLOAT_EQ(last.size.x, 0.5f);
    EXPECT_FLOAT_EQ(last.keepX, 0.5f) << "the cut tile shows the left half of the picture";
    EXPECT_FLOAT_EQ(last.center.x, 1.5f);
    EXPECT_FLOAT_EQ(tiles[4].center.y, -0.5f);
}

TEST(RenderTiling, OnlyTheTilesInViewAreDrawnAndAStretchedSpriteStaysOne) {
    // A floor 200 units long: the camera sees about 18 of its columns wherever it is.
    const auto seen = Tiles(200.0f, 1.0f, 40.0f);
    EXPECT_GE(seen.size(), 18u);
    EXPECT_LE(seen.size(), 19u);
    for (const auto& t : seen) {
        EXPECT_GT(t.center.x + 0.5f, 40.0f - 8.9f);
        EXPECT_LT(t.center.x - 0.5f, 40.0f + 8.9f);
    }
    EXPECT_EQ(Tiles(200.0f, 1.0f, 40.0f, false).size(), 1u);
}

}  // namespace

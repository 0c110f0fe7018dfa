/*
 * Checks the order in which sprites are put on the draw list: by layer, then by order within the
 * layer, then by submission. DrawnOrder builds a world with one camera and a sprite per entry,
 * steps it once and turns the resulting list back into names. The sprites all sit at the origin,
 * inside the view, so only the sorting fields and the order of creation can tell them apart. One
 * test works on a renderer directly to check how layer ids and names relate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Placed {
    const char* name;
    const char* layer;
    int order;
};

// The drawn order of solid sprites, read back by colour (each sprite's red channel is its index).
std::vector<std::string> DrawnOrder(const std::vector<Placed>& placed) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& render = platform::RenderSystem::Of(world);
    world.CreateObject("cam")->AddComponent<platform::Camera>();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        auto* r = world.CreateObject(placed[i].name)->AddComponent<platform::SpriteRenderer>();
        r->size = {1.0f, 1.0f};
        r->sortingLayerName = placed[i].layer;
        r->sortingOrder = placed[i].order;
        // The index travels as red / 255, so a list may hold at most 256 entries if the colours
        // are to stay distinct and within range.
        r->color = {static_cast<float>(i) / 255.0f, 0.0f, 0.0f, 1.0f};
    }
    world.Step(kFrame);
    std::vector<std::string> names;
    // Adding 0.5 rounds to the nearest index; a plain cast could turn 1.9999 into 1 and report the
    // wrong name.
    for (const auto& d : render.drawList().sprites)
        names.push_back(placed[static_cast<std::size_t>(d.color.r * 255.0f + 0.5f)].name);
    return names;
}

TEST(RenderSorting, ByLayerPositionThenOrderInLayerThenSubmission) {
    // data/render.json puts Background first and Foreground last, whatever their ids.
    const std::vector<std::string> drawn = DrawnOrder({{"front", "Foreground", -5},
                                                       {"hero", "Characters", 0},
                                                       {"sky", "Background", 10},
                                                       {"hero's gun", "Characters", 1},
                                                       {"zombie", "Characters", 0},
                                                       {"crate", "Default", 0},
                                                       {"far", "Far", 0}});
    // The sky comes first in spite of its order 10 and the front last in spite of -5, because the
    // layer outweighs the order. Hero and zombie tie and keep the order of creation, while the
    // gun, created before the zombie, follows it through its order 1.
    EXPECT_EQ(drawn,
              (std::vector<std::string>{"sky", "far", "crate", "hero", "zombie", "hero's gun", "front"}));
}

TEST(RenderSorting, LayerIdsNameLayersWithoutChangingTheOrder) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    const auto& layers = platform::RenderSystem::Of(world).sortingLayers();
    auto* r = world.CreateObject("r")->AddComponent<platform::SpriteRenderer>();
    const int characters = layers.IdOfName("Characters");
    ASSERT_GE(characters, 0);
    // Setting the id changes the stored layer name, and the id read back below matches that name.
    r->setSortingLayerID(characters);
    EXPECT_EQ(r->sortingLayerName, "Characters");
    EXPECT_EQ(r->sortingLayerID(), characters);
    r->setSortingLayerID(12345);
    EXPECT_EQ(r->sortingLayerName, "Characters") << "an unknown id keeps the layer";
    EXPECT_LT(layers.IndexOfName("Background"), layers.IndexOfName("Default"));
    EXPECT_LT(layers.IndexOfName("Default"), layers.IndexOfName("Foreground"));
}

// Both "lost" and "plain" count as Default, so their orders 1 and 0 decide, although "lost" was
// created first.
TEST(RenderSorting, AnUnknownLayerNameSortsAsDefault) {
    EXPECT_EQ(DrawnOrder({{"front", "Foreground", 0},
                          {"lost", "NoSuchLayer", 1},
                          {"plain", "Default", 0},
                          {"back", "Background", 0}}),
              (std::vector<std::string>{"back", "plain", "lost", "front"}));
}

}  // namespace

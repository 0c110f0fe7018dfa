#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/render/sprite.hpp"
#include "platform/scenes/data_error.hpp"
#include "support/temp_data_dir.hpp"

namespace {

TEST(RenderSpriteIndex, SheetFramesCarryTheirRectanglePivotAndDensity) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    const auto* frame = world.assets().Get<platform::Sprite>("soldier_pistol_run_1");
    EXPECT_EQ(frame->path,
              (std::filesystem::path(EVAC_SOURCE_DATA_DIR) / "sprites" / "soldier_pistol.png").string());
    EXPECT_EQ(frame->x, 3 * 24);
    EXPECT_EQ(frame->width, 24);
    EXPECT_EQ(frame->height, 40);
    EXPECT_EQ(frame->pivot, (platform::Vec2{0.5f, 0.0f})) << "characters stand on their pivot";
    EXPECT_FLOAT_EQ(frame->worldSize().y, 40.0f / 32.0f);
    const auto* sky = world.assets().Get<platform::Sprite>("sky");
    EXPECT_FLOAT_EQ(sky->pixelsPerUnit, 32.0f) << "backgrounds share the characters' pixel size";
}

TEST(RenderSpriteIndex, NamesOutsideTheIndexAreWholeFilesAndBadOnesAreDataErrors) {
    TempDataDir data;
    data.Write("sprites/index.json",
               R"({"pixelsPerUnit": 50, "sprites": {"part": {"file": "sheet.png", "rect": [0, 0, 9, 9]},
                   "dense": {"file": "plain.png", "pixelsPerUnit": 10}}})");
    // A 4 x 2 PNG header is all the loader reads.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    4,    0, 0, 0, 2};
    data.Write("sprites/plain.png", std::string(reinterpret_cast<const char*>(header), sizeof header));
    data.Write("sprites/sheet.png", std::string(reinterpret_cast<const char*>(header), sizeof header));
    platform::World world(data.path(), 1);
    const auto* plain = world.assets().Get<platform::Sprite>("plain");
    EXPECT_EQ(plain->width, 4);
    EXPECT_EQ(plain->height, 2);
    EXPECT_FLOAT_EQ(plain->pixelsPerUnit, 50.0f);
    EXPECT_FLOAT_EQ(world.assets().Get<platform::Sprite>("dense")->pixelsPerUnit, 10.0f)
        << "a sprite may set its own density";
    EXPECT_THROW(world.assets().Get<platform::Sprite>("part"), platform::DataError)
        << "rectangle outside the file";
    EXPECT_THROW(world.assets().Get<platform::Sprite>("missing"), platform::MissingFileError);
}

}  // namespace

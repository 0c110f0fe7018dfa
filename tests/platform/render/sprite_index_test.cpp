/*
 * Checks how sprite and sound names are turned into files and what is refused on the way. A sprite
 * name is looked up in the index, which can give a file, a rectangle and a density; a name that is
 * not listed stands for a whole picture file of that name. The first test reads the game's real
 * data, while the others build small data folders and create the world after the files are in
 * place. Faults appear when an asset is fetched, not when the world is made.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.hpp"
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
    // The frame is the fourth cell of a row of cells 24 pixels wide, so it starts at 72.
    EXPECT_EQ(frame->x, 3 * 24);
    EXPECT_EQ(frame->width, 24);
    EXPECT_EQ(frame->height, 40);
    EXPECT_EQ(frame->pivot, (platform::Vec2{0.5f, 0.0f})) << "characters stand on their pivot";
    // 40 pixels at 32 per unit make the soldier 1.25 units tall.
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
    // The length is passed because the header holds zero bytes, at which a plain C string would
    // end.
    data.Write("sprites/plain.png", std::string(reinterpret_cast<const char*>(header), sizeof header));
    data.Write("sprites/sheet.png", std::string(reinterpret_cast<const char*>(header), sizeof header));
    platform::World world(data.path(), 1);
    const auto* plain = world.assets().Get<platform::Sprite>("plain");
    EXPECT_EQ(plain->width, 4);
    EXPECT_EQ(plain->height, 2);
    // The density at the top of the index also holds for pictures it does not list.
    EXPECT_FLOAT_EQ(plain->pixelsPerUnit, 50.0f);
    // Same picture, other density: 4 pixels are 0.4 units wide here, but 0.08 at the default of
    // 50.
    EXPECT_FLOAT_EQ(world.assets().Get<platform::Sprite>("dense")->pixelsPerUnit, 10.0f)
        << "a sprite may set its own density";
    // The rectangle reaches to 9 pixels, but the sheet is only 4 x 2.
    EXPECT_THROW(world.assets().Get<platform::Sprite>("part"), platform::DataError)
        << "rectangle outside the file";
    EXPECT_THROW(world.assets().Get<platform::Sprite>("missing"), platform::MissingFileError);
}

}  // namespace

namespace {

// Pictures and sounds are decoded by libraries from their paths: the same checks as every data file
// keep a link inside the data folder from leading the game to a file outside it, or to a folder.
TEST(DataMediaFiles, PicturesAndSoundsThatLeadOutsideTheDataFolderAreRefused) {
    TempDataDir outside;
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    4,    0, 0, 0, 2};
    // The picture outside has the same header that loads in the test above, so it is the place and
    // not the content that gets it refused.
    outside.Write("secret.png", std::string(reinterpret_cast<const char*>(header), sizeof header));
    outside.Write("secret.wav", "RIFF\x24\x00\x00\x00WAVE");
    TempDataDir data;
    data.Write("sprites/index.json", R"({"sprites": {}})");
    // Puts a file in the sounds folder so that the folder exists; a link cannot be created in a
    // missing one.
    data.Write("sounds/keep.txt", "");
    std::filesystem::create_symlink(outside.path() / "secret.png", data.path() / "sprites" / "linked.png");
    std::filesystem::create_symlink(outside.path() / "secret.wav", data.path() / "sounds" / "linked.wav");
    std::filesystem::create_directory(data.path() / "sprites" / "folder.png");
    platform::World world(data.path(), 1);
    // Returns the error's text, or "no fault" when the asset loads. Only data errors are caught,
    // so an exception of another type ends the test as a failure.
    auto faultOf = [&](auto get) -> std::string {
        try {
            get();
        } catch (const platform::DataError& e) {
            return e.what();
        }
        return "no fault";
    };
    EXPECT_EQ(faultOf([&] { world.assets().Get<platform::Sprite>("linked"); }),
              "data/sprites/linked.png: the file leads outside the data folder");
    EXPECT_EQ(faultOf([&] { world.assets().Get<platform::AudioClip>("linked"); }),
              "data/sounds/linked.wav: the file leads outside the data folder");
    // The name ends in .png like a picture, so only a check of the file's kind can tell the folder
    // apart.
    EXPECT_EQ(faultOf([&] { world.assets().Get<platform::Sprite>("folder"); }),
              "data/sprites/folder.png: a folder, not a file");
}

}  // namespace

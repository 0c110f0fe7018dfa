/*
 * Turns a sprite name into a Sprite without decoding its pixels. LoadAsset looks the name up in
 * the index, settles which file it means, reads that file's size from its header and then lays the
 * entry's rectangle, scale and pivot over the whole-file defaults. Faults in the name, file or
 * rectangle are thrown, so no half-filled sprite is returned.
 */
#include "platform/render/sprite.hpp"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/render/sprite_index.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

namespace {
// Puts the most significant byte first, as PNG stores its numbers: the bytes 0, 0, 1, 0 give 256.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Width and height from the PNG header, so that sizes are known without decoding (headless runs).
void ReadPngSize(const std::string& file, const std::string& label, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    // Room for the 8-byte signature, the first chunk's length and type (4 bytes each), then width
    // at offset 16 and height at 20. A shorter file fails the read and is reported like a wrong
    // signature.
    unsigned char head[24];
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, kSignature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        throw DataError(label, "", "", "not a PNG file");
    width = static_cast<int>(BigEndian32(head + 16));
    height = static_cast<int>(BigEndian32(head + 20));
}
}  // namespace

std::unique_ptr<Sprite> Sprite::LoadAsset(AssetLibrary& library, std::string_view name) {
    const std::string n(name);
    if (n.empty() || n.find_first_of("/\\") != std::string::npos || n == "..")
        throw DataError("data/sprites/" + n + ".png", "", "", "not a valid sprite name");
    const SpriteIndex& index = *library.Get<SpriteIndex>("index");
    const SpriteIndex::Entry* entry = index.Find(n);
    const std::string file = entry ? entry->file : n + ".png";
    const std::string label = "data/sprites/" + file;

    auto sprite = std::make_unique<Sprite>();
    sprite->path = (library.dataDir() / "sprites" / file).string();
    if (!CheckDataFile(sprite->path, label)) throw MissingFileError(label, "", "", "sprite file not found");
    int fileWidth = 0, fileHeight = 0;
    ReadPngSize(sprite->path, label, fileWidth, fileHeight);
    sprite->width = fileWidth;
    sprite->height = fileHeight;
    sprite->pixelsPerUnit = index.pixelsPerUnit;
    if (entry) {
        // A zero in either dimension selects the whole file, and the entry's x and y are then
        // ignored.
        if (entry->width > 0 && entry->height > 0) {
            // The far edge may touch the file's edge: in a file 64 pixels wide, x 48 with width 16
            // passes and width 17 throws.
            if (entry->x + entry->width > fileWidth || entry->y + entry->height > fileHeight)
                throw DataError("data/sprites/index.json", n, "sprites." + n + ".rect",
                                "the rectangle lies outside " + file);
            sprite->x = entry->x;
            sprite->y = entry->y;
            sprite->width = entry->width;
            sprite->height = entry->height;
        }
        if (entry->pixelsPerUnit > 0.0f) sprite->pixelsPerUnit = entry->pixelsPerUnit;
        sprite->pivot = entry->pivot;
    }
    return sprite;
}

}  // namespace platform

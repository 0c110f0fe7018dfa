#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/vec.hpp"
#include "platform/scenes/asset_library.hpp"

namespace platform {

// data/sprites/index.json, read once per world:
//   { "version": 1, "pixelsPerUnit": 32,
//     "sprites": { "NAME": { "file": "sheet.png", "rect": [x, y, w, h], "pixelsPerUnit": 32,
//                            "pivot": [0.5, 0] } } }
// Every key of an entry is optional: without "file" the picture is NAME.png, without "rect" the whole file.
class SpriteIndex : public Asset {
  public:
    struct Entry {
        std::string file;
        int x = 0, y = 0, width = 0, height = 0;  // 0 size: the whole file
        float pixelsPerUnit = 0.0f;               // 0: the index's default
        Vec2 pivot{0.5f, 0.5f};
    };

    float pixelsPerUnit = 100.0f;
    std::map<std::string, Entry, std::less<>> entries;

    const Entry* Find(std::string_view name) const {
        auto it = entries.find(name);
        return it == entries.end() ? nullptr : &it->second;
    }

    // A missing index is an empty one; a damaged one throws DataError.
    static std::unique_ptr<SpriteIndex> LoadAsset(AssetLibrary& library, std::string_view name);
};

}  // namespace platform

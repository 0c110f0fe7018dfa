#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/vec.hpp"
#include "platform/scenes/asset_library.hpp"

namespace platform {

// A picture from data/sprites/NAME.png, with its size in world units (pixelsPerUnit from the sprite
// index, data/sprites/index.json, else 100).
class Sprite : public Asset {
public:
    std::string path;  // the PNG file
    int x = 0, y = 0, width = 0, height = 0;  // pixel rectangle inside the file (0 size: the whole file)
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};

    static std::unique_ptr<Sprite> LoadAsset(AssetLibrary& library, std::string_view name);
};

}  // namespace platform

#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/vec.hpp"
#include "platform/scenes/asset_library.hpp"

namespace platform {

// A picture by name. data/sprites/index.json may place the name inside a sheet (file and pixel
// rectangle) and give its pixelsPerUnit and pivot; a name the index does not list is the whole of
// data/sprites/NAME.png at the index's default pixelsPerUnit (100 without an index).
class Sprite : public Asset {
  public:
    std::string path;                         // the PNG file
    int x = 0, y = 0, width = 0, height = 0;  // pixel rectangle inside the file, y down from its top
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};  // fraction of the rectangle, from its bottom-left corner

    // Size in world units.
    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }

    static std::unique_ptr<Sprite> LoadAsset(AssetLibrary& library, std::string_view name);
};

}  // namespace platform

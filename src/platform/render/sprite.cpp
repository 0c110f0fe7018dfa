#include "platform/render/sprite.hpp"

#include <filesystem>

#include "platform/scenes/data_error.hpp"

namespace platform {

std::unique_ptr<Sprite> Sprite::LoadAsset(AssetLibrary& library, std::string_view name) {
    const std::string n(name);
    const std::string label = "data/sprites/" + n + ".png";
    if (n.empty() || n.find_first_of("/\\") != std::string::npos || n == "..")
        throw DataError(label, "", "", "not a valid sprite name");
    auto sprite = std::make_unique<Sprite>();
    sprite->path = (library.dataDir() / "sprites" / (n + ".png")).string();
    std::error_code ec;
    if (!std::filesystem::exists(sprite->path, ec)) throw MissingFileError(label, "", "", "sprite file not found");
    return sprite;
}

}  // namespace platform

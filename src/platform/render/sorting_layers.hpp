#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class SharedFile;

// The sorting layers of data/render.json, back to front. Each has a name and a stable id that game data
// stores (the position in the list decides the drawing order, the id only names the layer).
class SortingLayers {
  public:
    struct Layer {
        std::string name;
        int id = 0;
    };

    // Only "Default" (id 0) until Load.
    SortingLayers();
    // Reads the "sortingLayers" list ([{"name": ..., "id": ...}] or plain names, whose id is their
    // position). A missing file keeps the default; a damaged one throws DataError.
    void Load(const std::filesystem::path& renderFile);
    // The list itself, faults named through `file`.
    void Read(SharedFile& file, const nlohmann::json& list);

    // Drawing position of a layer (0 = drawn first); -1 when unknown.
    int IndexOfName(std::string_view name) const;
    int IndexOfId(int id) const;
    // -1 / empty when unknown.
    int IdOfName(std::string_view name) const;
    const std::string& NameOfId(int id) const;

    const std::vector<Layer>& layers() const { return layers_; }

  private:
    std::vector<Layer> layers_;
};

// All of data/render.json: the sorting layers, and the density of the art ("artPixelsPerUnit", the
// sprite index's default, from 1 to 1000), at which the world is drawn before it is enlarged onto the
// screen; without it sprites are drawn straight at the output's size.
struct RenderSettings {
    SortingLayers sortingLayers;
    float artPixelsPerUnit = 0.0f;
    // A missing file keeps the defaults; a damaged one throws DataError and changes nothing.
    void Load(const std::filesystem::path& renderFile);
};

}  // namespace platform

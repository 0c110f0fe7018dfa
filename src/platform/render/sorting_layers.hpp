#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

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

}  // namespace platform

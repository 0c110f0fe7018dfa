#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Names of the 32 object layers, from the "layers" list of data/physics.json (index = layer).
class LayerNames {
  public:
    static constexpr int kCount = 32;

    // Reads the names; a missing file leaves only "Default" at 0. Throws DataError on a damaged file.
    void Load(const std::filesystem::path& physicsFile);
    int Find(std::string_view name) const;  // -1 when unknown
    const std::string& Name(int layer) const;
    // Bit mask of the named layers; unknown names are ignored.
    unsigned Mask(std::initializer_list<std::string_view> names) const;

  private:
    std::array<std::string, kCount> names_{"Default"};
};

}  // namespace platform

#pragma once
#include <array>
#include <cstdint>
#include <filesystem>

namespace platform {

class LayerNames;

// Which pairs of the 32 object layers collide. Every pair collides unless the "ignore" list of
// data/physics.json says otherwise; the matrix is symmetric.
class LayerMatrix {
  public:
    static constexpr int kCount = 32;

    LayerMatrix() { masks_.fill(~0u); }

    // Reads "ignore": a list of pairs [A, B] where A and B are layer names, or lists of names meaning
    // every combination. A missing file or list leaves all pairs colliding. Throws DataError on a damaged
    // file or an unknown layer name.
    void Load(const std::filesystem::path& physicsFile, const LayerNames& names);

    bool Collides(int a, int b) const {
        return a >= 0 && a < kCount && b >= 0 && b < kCount && (masks_[Index(a)] >> Index(b) & 1u) != 0;
    }
    void SetCollides(int a, int b, bool collide);
    // Bit mask of the layers that layer `a` collides with.
    std::uint32_t MaskOf(int a) const { return a >= 0 && a < kCount ? masks_[Index(a)] : 0u; }

  private:
    static std::size_t Index(int layer) { return static_cast<std::size_t>(layer); }
    std::array<std::uint32_t, kCount> masks_;
};

}  // namespace platform

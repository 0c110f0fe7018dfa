#pragma once
#include <array>
#include <cstdint>
#include <filesystem>

namespace platform {

class LayerNames;

// Box2D's filter data holds 16 category bits: layers 0-14 have one each, layers 15-31 share the last.
// The bits are a quick first test only; the layer itself decides where they cannot.
inline std::uint16_t LayerBit(int layer) {
    return static_cast<std::uint16_t>(1u << (layer < 15 ? layer : 15));
}
// The bits of every layer in a 32-bit layer mask.
inline std::uint16_t LayerBits(unsigned layerMask) {
    return static_cast<std::uint16_t>((layerMask & 0x7fffu) | ((layerMask >> 15) != 0 ? 0x8000u : 0u));
}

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
    // Box2D filter data for a fixture of layer `a`: its own bit, and the bits of the layers it collides
    // with (see LayerBit).
    std::uint16_t CategoryBitsOf(int a) const { return LayerBit(a); }
    std::uint16_t MaskBitsOf(int a) const { return LayerBits(MaskOf(a)); }

  private:
    static std::size_t Index(int layer) { return static_cast<std::size_t>(layer); }
    std::array<std::uint32_t, kCount> masks_;
};

}  // namespace platform

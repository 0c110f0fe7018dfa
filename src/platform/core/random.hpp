#pragma once
#include <cstdint>

#include "platform/core/vec.hpp"

namespace platform {

// Seedable random numbers (PCG32), so a run is a pure function of its seed. The ranges follow the game's
// rules exactly; see each operation.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // Integer in [min, max) when min < max; in (max, min] when min > max; min when they are equal.
    int Range(int min, int max);
    // Float with both bounds included, in either order.
    float Range(float min, float max);
    // Float in [0, 1], both ends included.
    float Value();
    // A point inside the unit circle (uniform over its area).
    Vec2 InsideUnitCircle();

    std::uint32_t NextU32();

  private:
    std::uint32_t Below(std::uint32_t bound);  // uniform in [0, bound), bound > 0
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

}  // namespace platform

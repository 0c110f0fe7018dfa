/*
 * Produces a repeatable number sequence from a seed and shapes it into integers, floats and
 * points. Everything draws from the same state, so an added or reordered call shifts all later
 * results.
 */
#include "platform/core/random.hpp"

namespace platform {

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the generator to reach its full period.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

std::uint32_t Random::NextU32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by rot; the mask turns a shift by 32, undefined when rot is 0, into a shift by
    // 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Rejection removes the modulo bias, so weighted picks stay exact.
    const std::uint32_t threshold = (0u - bound) % bound;
    // For bound 10 the threshold is 2^32 mod 10 = 6: draws 0-5 are rejected and each remainder
    // stays equally likely.
    for (;;) {
        const std::uint32_t r = NextU32();
        if (r >= threshold) return r % bound;
    }
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    if (min < max) {
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    // Range(5, 2) has span 3 and yields 3, 4 or 5.
    return static_cast<int>(max + 1 + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
    // 24 bits over (2^24 - 1) reaches both 0 and 1 exactly.
    return static_cast<float>(NextU32() >> 8u) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace platform

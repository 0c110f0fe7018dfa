/*
 * Holds the game's own number reading and writing to the results of std::from_chars and
 * std::to_chars. Each text or value goes through both implementations, and the outcomes must match
 * in error code, characters used and value. Hand-picked edge cases come first, then many random
 * ones to reach forms that nobody listed.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/core/number_chars.hpp"
#include "platform/core/random.hpp"

namespace {

// The game's own reading must agree with the standard library's in everything a caller looks at: how
// much it took, the error, and the value to the last bit.
void ExpectReadsAsStandard(const std::string& text) {
    SCOPED_TRACE("text '" + text + "'");
    // Both start from the same odd value, so a reader that reports success without storing
    // anything is caught by the comparison below.
    double own = -7.0, standard = -7.0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto a = platform::ReadNumberOwn(first, last, own);
    const auto b = std::from_chars(first, last, standard);
    EXPECT_EQ(a.ec, b.ec);
    // An out-of-range number such as 1e309 is still well formed, so the end position must match.
    // No value is compared for it, because from_chars leaves its output untouched then.
    if (b.ec == std::errc() || b.ec == std::errc::result_out_of_range) {
        EXPECT_EQ(a.ptr - first, b.ptr - first);
    }
    if (b.ec == std::errc()) {
        // A NaN can have many bit patterns, so it is enough that both results are NaN.
        if (std::isnan(standard)) {
            EXPECT_TRUE(std::isnan(own));
        } else {
            // Comparing bits tells -0 from 0, which == would not, and shows a rounding error in
            // the last place.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(own), std::bit_cast<std::uint64_t>(standard));
        }
    }
}

TEST(NumberChars, ReadsAsTheStandardLibrary) {
    // The texts probe where reading stops and how it rounds. "1e" is read as 1 and leaves the "e",
    // "+1" and leading spaces are refused, and "0x1p3" gives 0 and stops at the "x".
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one,
    // 9007199254740992.
    const char* cases[] = {
        "0",
        "-0",
        "1",
        "12.5",
        "0.25",
        ".5",
        "5.",
        "-.5",
        "1e3",
        "1E-3",
        "2.5e+2",
        "1e",
        "1e+",
        "1e-x",
        "  1",
        "+1",
        "-",
        ".",
        "",
        "abc",
        "0x1p3",
        "inf",
        "-INF",
        "infinity",
        "infinit",
        "nan",
        "NaN(123)",
        "nan(",
        "1.5s",
        "3.25 down",
        "0.1",
        "0.30000000000000004",
        "1e308",
        "1e309",
        "-1e309",
        "1e-400",
        "4.9e-324",
        "2.2250738585072014e-308",
        "123456789012345678901234567890",
        "1..2",
        "--1",
        "1e5.5",
        "00012",
        "0.000001",
        "9007199254740993",
        "59.999999999999999",
    };
    for (const char* text : cases)
        ExpectReadsAsStandard(text);
    // Times as scripts write them, seconds with up to three decimals.
    platform::Random random(5);
    for (int i = 0; i < 2000; ++i) {
        const int whole = random.Range(0, 100000);
        const int part = random.Range(0, 999);
        // The part is not padded with zeros: 12 and 7 give "12.7", so the texts have one to three
        // decimals.
        ExpectReadsAsStandard(std::to_string(whole) + "." + std::to_string(part));
    }
}

TEST(NumberChars, WritesAsTheStandardLibrary) {
    auto expect = [](float value) {
        char own[64], standard[64];
        const auto a = platform::WriteNumberOwn(own, own + sizeof own, value);
        const auto b = std::to_chars(standard, standard + sizeof standard, value);
        // A failed ASSERT leaves only the lambda, so the next values are still tried, and no text
        // is built from a failed write.
        ASSERT_EQ(a.ec, std::errc());
        EXPECT_EQ(std::string(own, a.ptr), std::string(standard, b.ptr))
            << "bits " << std::bit_cast<std::uint32_t>(value);
    };
    // Among these are the largest finite float, the smallest normal and subnormal ones, and powers
    // of ten around which the shortest form changes between plain and exponent notation.
    for (float v : {0.0f,
                    -0.0f,
                    1.0f,
                    -1.0f,
                    0.5f,
                    0.1f,
                    1.0f / 3.0f,
                    100.0f,
                    1e10f,
                    1.5e10f,
                    123456.0f,
                    1234567.0f,
                    12345678.0f,
                    1e-5f,
                    0.0001f,
                    0.001f,
                    3.4028235e38f,
                    1e-45f,
                    1.17549435e-38f,
                    0.016666668f,
                    60.0f,
                    1e21f,
                    9999999.0f,
                    1e7f,
                    1e8f,
                    16777216.0f,
                    33554432.0f})
        expect(v);
    // Every kind of float: random bit patterns (but NaNs, whose sign and payload printing differs).
    platform::Random random(11);
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread evenly over the exponents, so tiny and huge values come up as often
        // as everyday ones.
        const float v = std::bit_cast<float>(random.NextU32());
        if (!std::isnan(v)) expect(v);
    }
    // "0.125" needs five characters and gets three, so the writer has to report the lack of room
    // and not cut the text short.
    char small[3];
    EXPECT_EQ(platform::WriteNumberOwn(small, small + sizeof small, 0.125f).ec, std::errc::value_too_large);
}

}  // namespace

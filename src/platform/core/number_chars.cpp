#include "platform/core/number_chars.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p == last || (*p | 0x20) != *word) return false;
    return true;
}

// The end of the longest prefix of [p, last) that std::from_chars takes as a number without its sign,
// or p when there is none.
const char* NumberEnd(const char* p, const char* last) {
    if (StartsWithNoCase(p, last, "infinity")) return p + 8;
    if (StartsWithNoCase(p, last, "inf")) return p + 3;
    if (StartsWithNoCase(p, last, "nan")) {
        const char* q = p + 3;
        if (q != last && *q == '(') {
            const char* r = q + 1;
            while (r != last && (IsDigit(*r) || ((*r | 0x20) >= 'a' && (*r | 0x20) <= 'z') || *r == '_'))
                ++r;
            if (r != last && *r == ')') return r + 1;
        }
        return q;
    }
    const char* q = p;
    bool digits = false;
    while (q != last && IsDigit(*q)) {
        ++q;
        digits = true;
    }
    if (q != last && *q == '.') {
        ++q;
        while (q != last && IsDigit(*q)) {
            ++q;
            digits = true;
        }
    }
    if (!digits) return p;
    if (q != last && (*q == 'e' || *q == 'E')) {
        const char* e = q + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        if (e != last && IsDigit(*e)) {
            while (e != last && IsDigit(*e))
                ++e;
            q = e;
        }
    }
    return q;
}

}  // namespace

std::from_chars_result ReadNumberOwn(const char* first, const char* last, double& value) {
    const char* body = first != last && *first == '-' ? first + 1 : first;
    const char* end = NumberEnd(body, last);
    if (end == body) return {first, std::errc::invalid_argument};
    // strtod reads the same grammar, correctly rounded, once the text is checked to hold nothing more.
    const std::string text(first, end);
    errno = 0;
    const double read = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(read) || read == 0.0)) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}

std::to_chars_result WriteNumberOwn(char* first, char* last, float value) {
    char text[64];
    if (std::isnan(value)) {
        std::snprintf(text, sizeof text, "%s", std::signbit(value) ? "-nan" : "nan");
    } else if (std::isinf(value)) {
        std::snprintf(text, sizeof text, "%s", value < 0 ? "-inf" : "inf");
    } else if (value == 0.0f) {
        std::snprintf(text, sizeof text, "%s", std::signbit(value) ? "-0" : "0");
    } else {
        // The fewest significant digits that read back to the same float, correctly rounded.
        char sci[32];
        int precision = 1;
        for (; precision < 9; ++precision) {
            std::snprintf(sci, sizeof sci, "%.*e", precision - 1, static_cast<double>(value));
            if (std::strtof(sci, nullptr) == value) break;
        }
        std::snprintf(sci, sizeof sci, "%.*e", precision - 1, static_cast<double>(value));
        // sci is [-]d[.ddd]e(+|-)XX: its digits and its exponent give both forms.
        const bool negative = sci[0] == '-';
        std::string digits;
        const char* p = sci + (negative ? 1 : 0);
        for (; *p != 'e'; ++p)
            if (IsDigit(*p)) digits += *p;
        const int exponent = std::atoi(p + 1);
        const std::string scientific = std::string(sci);
        std::string fixed = negative ? "-" : "";
        const int count = static_cast<int>(digits.size());
        if (exponent < 0) {
            fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else if (exponent + 1 >= count) {
            // A whole number is written with all its digits, exactly as printf does, not padded with
            // zeros: of the same length, so the choice of form stands.
            char whole[64];
            std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
            fixed = whole;
        } else {
            fixed += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                     digits.substr(static_cast<std::size_t>(exponent + 1));
        }
        const std::string& shortest = fixed.size() <= scientific.size() ? fixed : scientific;
        std::snprintf(text, sizeof text, "%s", shortest.c_str());
    }
    const std::size_t size = std::strlen(text);
    if (static_cast<std::size_t>(last - first) < size) return {last, std::errc::value_too_large};
    std::memcpy(first, text, size);
    return {first + size, std::errc()};
}

std::from_chars_result ReadNumber(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::from_chars(first, last, value);
#else
    return ReadNumberOwn(first, last, value);
#endif
}

std::to_chars_result WriteNumber(char* first, char* last, float value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::to_chars(first, last, value);
#else
    return WriteNumberOwn(first, last, value);
#endif
}

}  // namespace platform

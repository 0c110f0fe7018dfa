#pragma once
#include <string>
#include <variant>

namespace platform {

// The argument of an operation called by name: none, an int (buttons), a float or a text (animation
// events).
using OpArg = std::variant<std::monostate, int, float, std::string>;

inline int AsInt(const OpArg& a) {
    if (const int* i = std::get_if<int>(&a)) return *i;
    if (const float* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return 0;
}
inline float AsFloat(const OpArg& a) {
    if (const float* f = std::get_if<float>(&a)) return *f;
    if (const int* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0.0f;
}
inline std::string AsText(const OpArg& a) {
    if (const std::string* s = std::get_if<std::string>(&a)) return *s;
    return {};
}

}  // namespace platform

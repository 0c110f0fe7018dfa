#pragma once
#include <charconv>

namespace platform {

// Decimal numbers read and written exactly as std::from_chars and std::to_chars do (the C locale's
// format: no leading space or '+', no hexadecimal; writing gives the shortest text that reads back to the
// same value, fixed or scientific, whichever is shorter). Standard libraries without the floating-point
// overloads (the web build's libc++ 13) get them here, so every build reads a script or a command line
// and writes a number alike.
std::from_chars_result ReadNumber(const char* first, const char* last, double& value);
std::to_chars_result WriteNumber(char* first, char* last, float value);

// The game's own versions, which the two above use where the standard library has none; every build
// compiles them, so that the tests compare them with the standard ones where those exist.
std::from_chars_result ReadNumberOwn(const char* first, const char* last, double& value);
std::to_chars_result WriteNumberOwn(char* first, char* last, float value);

}  // namespace platform

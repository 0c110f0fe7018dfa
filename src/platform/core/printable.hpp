#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// `text` fit for one line of a message: control characters written as escapes (\n, \t, \xNN), so that a
// name with a newline never splits the line, and cut after `limit` bytes with "...".
std::string Printable(std::string_view text, std::size_t limit = 40);

}  // namespace platform

/*
 * Translates keys to script names and back through one table, whose order must match the Key enum.
 */
#include "platform/input/key.hpp"

#include <array>

namespace platform {

namespace {
// Indexed by Key.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "space", "right", "left", "up", "down", "lctrl", "lshift", "enter", "escape", "tab", "q", "p",
};
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<Key>(i);
    // Names match exactly, case included, so "Space" ends here.
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    // Key::count is past the table and gives "?".
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace platform

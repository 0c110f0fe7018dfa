#pragma once
#include <optional>
#include <string_view>

namespace platform {

// The keys the game reads. Our own codes, so that game code and scripts never see the window library's.
enum class Key {
    space,
    right,
    left,
    up,
    down,
    lctrl,
    lshift,
    enter,
    escape,
    tab,
    q,
    p,
    count  // not a key: the number of keys
};

inline constexpr int kKeyCount = static_cast<int>(Key::count);

// The names the game and the input script use: "space", "right", "left", "up", "down", "lctrl",
// "lshift", "enter", "escape", "tab", "q", "p".
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

}  // namespace platform

#pragma once
#include <string>
#include <string_view>

namespace platform {

// The game's texts are 16-bit code units; files and the screen speak UTF-8.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// The same, appended to `out` (whose storage a text redrawn every change keeps).
void AppendUtf8(std::string& out, std::u16string_view utf16);
// Appends `value` in decimal without building a temporary string (counters redrawn every change).
void AppendDecimal(std::u16string& out, int value);

}  // namespace platform

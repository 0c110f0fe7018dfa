/*
 * Escapes byte by byte after cutting the input, so the result can run longer than `limit`.
 */
#include "platform/core/printable.hpp"

namespace platform {

std::string Printable(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char ch : text.substr(0, limit)) {
        // Unsigned, so bytes from 0x80 up (UTF-8) are copied as they are; as negative chars they
        // would compare below 0x20.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            // High digit first: byte 27 gives 1, then 11, so \x1b.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    if (text.size() > limit) out += "...";
    return out;
}

}  // namespace platform

/*
 * Builds one-line error messages for data faults. Compose joins the parts that are present and
 * passes the whole line through QuoteText, which escapes control bytes and limits the length.
 */
#include "platform/scenes/data_error.hpp"

#include <algorithm>
#include <cstdio>

namespace platform {

// The limit counts input bytes, so escapes can make the result longer: a newline is one byte but
// comes out as the four characters \x0a.
std::string QuoteText(std::string_view text, std::size_t limit) {
    std::string out;
    const std::size_t n = std::min(text.size(), limit);
    out.reserve(n + 8);
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > limit) out += "...";
    return out;
}

namespace {
std::string Compose(const std::string& file, const std::string& object, const std::string& field,
                    const std::string& message) {
    std::string line = file.empty() ? std::string("<data>") : file;
    if (!object.empty()) line += ": object '" + object + "'";
    if (!field.empty()) line += ": field '" + field + "'";
    line += ": " + message;
    // Whatever reached the parts, the line stays one line of printable bytes.
    return QuoteText(line, 4096);
}
}  // namespace

// The base class is initialised before the members, so Compose reads the four strings before they
// are moved from.
DataError::DataError(std::string file, std::string object, std::string field, std::string message)
    : std::runtime_error(Compose(file, object, field, message)),
      file_(std::move(file)),
      object_(std::move(object)),
      field_(std::move(field)),
      message_(std::move(message)) {}

}  // namespace platform

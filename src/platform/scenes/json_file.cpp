/*
 * Reads data files from disk in stages: CheckDataFile judges the path, ReadDataFile repeats the
 * type and size checks on the opened file and reads its bytes, and ReadJsonFile bounds the nesting
 * before it parses them. A missing file comes back as false or nullopt, while the faults found on
 * the way are thrown as DataError with the caller's label and object. No state is kept between
 * calls. PlainNameFault stands apart: it judges the text of a name and does not touch the disk.
 */
#include "platform/scenes/json_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/scenes/data_error.hpp"

namespace platform {

namespace fs = std::filesystem;

std::string PlainNameFault(std::string_view name) {
    if (name.empty()) return "an empty name";
    if (name.size() > kNameLimit) return "a name longer than " + std::to_string(kNameLimit) + " bytes";
    for (const char ch : name) {
        // Plain char may be signed, so a byte of 0x80 or above could compare as negative and pass
        // for a control character. As unsigned char, the bytes of UTF-8 letters get through.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) return "a name with a control character";
        if (c == '/' || c == '\\') return "a name with a folder separator";
    }
    if (name == "." || name == "..") return "not a plain name";
    return {};
}

namespace {
// The data folder a "data/..." label places `file` in, or nothing when the label says nothing.
std::optional<fs::path> DataRootOf(const fs::path& file, const std::string& label) {
    constexpr std::string_view prefix = "data/";
    if (label.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const std::string rel = label.substr(prefix.size());
    // Cuts the label's relative part off the end of the path: "/g/data/scenes/a.json" with the
    // label "data/scenes/a.json" leaves "/g/data/". The generic form has forward slashes, as the
    // labels do.
    const std::string whole = file.generic_string();
    if (rel.empty() || whole.size() <= rel.size() ||
        whole.compare(whole.size() - rel.size(), rel.size(), rel) != 0)
        return std::nullopt;
    return fs::path(whole.substr(0, whole.size() - rel.size()));
}

// Compares whole path components, so "/g/data2" is not inside "/g/data", which a plain prefix test
// would accept. Both paths must be canonical already, since ".." is compared as text.
bool Inside(const fs::path& inner, const fs::path& outer) {
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}
}  // namespace

bool CheckDataFile(const fs::path& file, const std::string& label, const std::string& object) {
    auto fail = [&](const std::string& why) -> bool { throw DataError(label, object, "", why); };
    const std::string& text = file.native();
    // stat() takes a C string and would stop at the NUL, judging a shorter path than the one in
    // `file`.
    if (text.find('\0') != std::string::npos) return fail("a file name with a NUL character");
    struct stat st {};
    if (::stat(text.c_str(), &st) != 0) {
        // ENOTDIR means a parent in the path is not a folder, so no file can lie there; it counts
        // as missing too.
        if (errno == ENOENT || errno == ENOTDIR) return false;
        return fail(std::string("cannot read the file: ") + std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode)) return fail("a folder, not a file");
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    if (const auto root = DataRootOf(file, label)) {
        std::error_code ec;
        const fs::path realFile = fs::canonical(file, ec);
        // When the first lookup failed, the second is skipped, because it would clear `ec` and
        // lose the error tested below.
        const fs::path realRoot = ec ? fs::path() : fs::canonical(*root, ec);
        if (ec || !Inside(realFile, realRoot)) return fail("the file leads outside the data folder");
    }
    if (static_cast<unsigned long long>(st.st_size) > kDataFileLimit)
        return fail("a file larger than " + std::to_string(kDataFileLimit >> 20) + " MB");
    return true;
}

std::optional<std::string> ReadDataFile(const fs::path& file, const std::string& label,
                                        const std::string& object) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        throw DataError(label, object, "", why);
    };
    if (!CheckDataFile(file, label, object)) return std::nullopt;
    const std::string& text = file.native();
    struct stat st {};
    // O_NONBLOCK keeps open() from waiting on a pipe that has no writer, O_NOCTTY keeps a terminal
    // from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of programs
    // started by exec.
    const int fd = ::open(text.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return fail(std::string("cannot read the file: ") + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Checked again on what was opened: the name may have been swapped since.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail("not a regular file");
    if (static_cast<unsigned long long>(st.st_size) > kDataFileLimit)
        return fail("a file larger than " + std::to_string(kDataFileLimit >> 20) + " MB");
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::string("cannot read the file: ") + std::strerror(errno));
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
        // A file can grow after fstat(), so the limit is also held against the bytes really read.
        if (content.size() > kDataFileLimit)
            return fail("a file larger than " + std::to_string(kDataFileLimit >> 20) + " MB");
    }
    return content;
}

// Counts brackets in one pass without matching their kinds, which is left to the parser.
// `{"a":[1,"]"]}` gives 2, as the quoted bracket is skipped.
std::size_t JsonNesting(std::string_view text) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The test for depth > 0 keeps a stray closing bracket from wrapping the unsigned
            // counter.
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> ReadJsonFile(const fs::path& file, const std::string& label,
                                           const std::string& object) {
    auto content = ReadDataFile(file, label, object);
    if (!content) return std::nullopt;
    if (JsonNesting(*content) > kJsonNestingLimit)
        throw DataError(label, object, "",
                        "nested deeper than " + std::to_string(kJsonNestingLimit) + " lists and objects");
    try {
        return nlohmann::json::parse(*content);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(label, object, "", std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace platform

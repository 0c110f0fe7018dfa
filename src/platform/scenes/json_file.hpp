#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// The longest data file read (bytes); a bigger one is a fault rather than a long stall.
inline constexpr std::size_t kDataFileLimit = 16u << 20;
// The longest name of a scene, template or asset (bytes).
inline constexpr std::size_t kNameLimit = 100;

// How deep lists and objects may nest in a data file; scenes nest objects through "children", so this
// also bounds the depth of an object tree (the loader's own limit is below it).
inline constexpr std::size_t kJsonNestingLimit = 200;
// The deepest nesting of lists and objects in a JSON text (brackets inside strings do not count).
std::size_t JsonNesting(std::string_view text);

// Why `name` is not a plain name of a data file (empty text when it is): not empty, at most kNameLimit
// bytes, no NUL or other control character, no folder separator, not "." or "..".
std::string PlainNameFault(std::string_view name);

// The one way data files are read. Nothing when there is no file at `file`; a DataError naming `label`
// (and `object`) when it is a folder, a device or another non-regular file, when its real path (after
// symbolic links) leaves the data folder, when it is larger than kDataFileLimit or cannot be read.
// The data folder is where `label` ("data/...") says the file lies; other labels only get the file
// checks.
std::optional<std::string> ReadDataFile(const std::filesystem::path& file, const std::string& label,
                                        const std::string& object = {});
// The same checks for a data file that a library reads by its path (pictures, sounds): false when there is
// no file, a DataError when it is a folder, a device, outside the data folder or too large.
bool CheckDataFile(const std::filesystem::path& file, const std::string& label,
                   const std::string& object = {});

// Reads a data file as JSON through ReadDataFile. Nothing when the file does not exist (the caller
// decides whether that is a fault or means "use the defaults"); a DataError naming `label` (and
// `object`) when it cannot be read or is not JSON.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, const std::string& label,
                                           const std::string& object = {});

}  // namespace platform

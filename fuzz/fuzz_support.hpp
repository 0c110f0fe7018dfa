#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Shared by the fuzz targets: a private copy of the shipped data folder that an input may be written
// into, and quiet logging.
namespace fuzz {

// The copy of data/ for this process (made on first use, removed at exit).
const std::filesystem::path& DataCopy();
// Writes `bytes` to DataCopy()/relative.
void Put(const std::string& relative, std::string_view bytes);
// Puts the shipped file back (or removes the file when there was none).
void Restore(const std::string& relative);
// Silences the platform log for the life of the process.
void Quiet();

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

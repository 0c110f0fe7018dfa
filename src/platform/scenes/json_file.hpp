#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Reads a data file as JSON. Nothing when the file cannot be opened (the caller decides whether that is
// a fault or means "use the defaults"); a DataError naming `label` (and `object`) when it is not JSON.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, const std::string& label,
                                           const std::string& object = {});

}  // namespace platform

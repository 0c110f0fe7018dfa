#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Checks the data files every run reads before its first scene (data/physics.json, data/render.json,
// data/ads.json): each must be there and load without a fault. The problem as one line naming the file
// as "data/NAME" (never the folder's real path), or nothing when all are sound. A run must not go on
// with defaults that stand in for a file the designer wrote.
std::optional<std::string> CheckSharedDataFiles(const std::filesystem::path& dataDir);

}  // namespace platform

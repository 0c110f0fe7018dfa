#pragma once
#include <filesystem>

namespace platform {

// Renames `from` to `to` unless something is at `to` already, in which case it fails with errno EEXIST
// and nothing moves. Atomic where the system can (renameat2, else a hard link then an unlink); on a file
// system with neither (the browser's, which one game process owns alone) it looks before it renames.
// Returns false with errno set on failure.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform

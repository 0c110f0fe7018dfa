#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/app/command_line.hpp"

namespace platform {

// The files one run reads and writes, as the command line and the data folder name them.
struct RunFiles {
    std::filesystem::path dataDir;
    std::filesystem::path store;        // the progress file
    std::filesystem::path preferences;  // beside it
};

// Why the run's files do not go together, as one line for "evac: ...", or nothing: a progress store
// inside the data folder; an output (--record, --trace, --screenshot) that is a file the run reads (the
// input script, the store, the preferences, anything in the data folder) or another output. Files are
// compared as files, not as names: "w/inp.txt" and "w/../w/inp.txt" are one file, and so are a link
// and what it leads to.
std::optional<std::string> CheckRunFiles(const CommandLine& options, const RunFiles& files);

// Why `dataDir` cannot be the data folder (one line), or nothing. Never throws, whatever the path holds.
std::optional<std::string> DataDirFault(const std::string& dataDir);

}  // namespace platform

#include "platform/app/run_files.hpp"

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace platform {

namespace fs = std::filesystem;

namespace {
// Where a path leads, as far as it exists: the real folder of its nearest existing ancestor with the
// rest appended, so that a file yet to be written is placed as surely as one that exists.
fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) return path.lexically_normal();
    absolute = absolute.lexically_normal();
    fs::path existing = absolute;
    fs::path rest;
    while (!existing.empty() && existing != existing.root_path()) {
        const fs::path real = fs::canonical(existing, ec);
        if (!ec) return (real / rest).lexically_normal();
        rest = existing.filename() / rest;
        existing = existing.parent_path();
    }
    return absolute;
}

bool Inside(const fs::path& inner, const fs::path& folder) {
    const auto rel = inner.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

// Whether two names lead to one file: the same device and inode when both exist, else the same place.
bool SameFile(const fs::path& a, const fs::path& b) {
    struct stat sa {
    }, sb{};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return Resolved(a) == Resolved(b);
}
}  // namespace

std::optional<std::string> DataDirFault(const std::string& dataDir) {
    struct stat st {};
    const std::string scenes = (fs::path(dataDir) / "scenes").string();
    if (::stat(scenes.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return std::nullopt;
    const int error = errno;
    std::string why = "it needs a scenes/ folder";
    if (error == ENAMETOOLONG) why = "the path is too long";
    return "no data folder at " + Printable(dataDir, 60) + " (" + why + ")";
}

std::optional<std::string> CheckRunFiles(const CommandLine& o, const RunFiles& files) {
    const fs::path data = Resolved(files.dataDir);
    if (!files.store.empty() && Inside(Resolved(files.store), data))
        return "--store " + Printable(files.store.string(), 50) +
               " lies in the data folder: progress is never written among the game's data";
    // What the run reads; an output over any of them would destroy it.
    std::vector<std::pair<std::string, fs::path>> read;
    if (!o.input.empty()) read.emplace_back("the --input script", o.input);
    if (!files.store.empty()) read.emplace_back("the progress store", files.store);
    if (!files.preferences.empty()) read.emplace_back("the preferences", files.preferences);
    std::vector<std::pair<std::string, fs::path>> written;
    if (!o.record.empty()) written.emplace_back("--record", o.record);
    if (!o.trace.empty() && o.trace != "-") written.emplace_back("--trace", o.trace);
    if (!o.screenshot.empty()) written.emplace_back("--screenshot", o.screenshot);
    for (std::size_t i = 0; i < written.size(); ++i) {
        const auto& [option, path] = written[i];
        const std::string named = option + " " + Printable(path.string(), 40);
        if (Inside(Resolved(path), data)) return named + " lies in the data folder, which the run reads";
        for (const auto& [what, file] : read)
            if (SameFile(path, file)) return named + " is " + what + ", which the run reads";
        for (std::size_t j = 0; j < i; ++j)
            if (SameFile(path, written[j].second)) return named + " is also " + written[j].first;
    }
    return std::nullopt;
}

}  // namespace platform

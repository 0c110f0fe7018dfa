/*
 * Gives the fuzz targets one temporary data folder per process, which Put overwrites and Restore
 * resets file by file from the source data. The folder is made by the first call that needs its
 * path and lives until exit, so a file that is not restored stays for later inputs.
 */
#include "fuzz_support.hpp"

#include <cstdlib>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "platform/core/log.hpp"

namespace fuzz {

namespace fs = std::filesystem;

namespace {
struct Copy {
    fs::path path;
    Copy() {
        // The process id keeps parallel runs apart; the removal below clears what an earlier
        // process with the same id left behind.
        path = fs::temp_directory_path() / ("evac-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::copy(EVAC_FUZZ_SOURCE_DATA, path, fs::copy_options::recursive);
    }
    ~Copy() {
        // The error_code form reports failure without throwing, which a destructor must not do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};
}  // namespace

const fs::path& DataCopy() {
    static const Copy copy;
    return copy.path;
}

void Put(const std::string& relative, std::string_view bytes) {
    const fs::path file = DataCopy() / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a loader opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Restore(const std::string& relative) {
    const fs::path shipped = fs::path(EVAC_FUZZ_SOURCE_DATA) / relative;
    std::error_code ec;
    if (fs::exists(shipped, ec))
        fs::copy_file(shipped, DataCopy() / relative, fs::copy_options::overwrite_existing, ec);
    else
        fs::remove(DataCopy() / relative, ec);
}

void Quiet() {
    static std::unique_ptr<platform::LogCapture> capture;
    if (!capture) capture = std::make_unique<platform::LogCapture>();
    // Emptied at every call, so captured messages do not pile up over a long run.
    capture->clear();
}

}  // namespace fuzz

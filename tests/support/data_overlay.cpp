/*
 * Fills a test's folder with the shipped data, hard-linked where possible and leaving files
 * already there, then copies the overlays over it in order, so a later one wins.
 */
#include "support/data_overlay.hpp"

namespace fs = std::filesystem;

void OverlayShippedData(const TempDataDir& dir, std::initializer_list<fs::path> overlays) {
    const fs::path data = EVAC_SOURCE_DATA_DIR;
    for (const auto& file : fs::recursive_directory_iterator(data)) {
        const fs::path to = dir.path() / fs::relative(file.path(), data);
        if (file.is_directory()) {
            fs::create_directories(to);
        } else if (file.is_regular_file() && !fs::exists(to)) {
            std::error_code ec;
            fs::create_hard_link(file.path(), to, ec);
            // Linking fails across file systems, for example; a copy serves then.
            if (ec) fs::copy_file(file.path(), to);
        }
    }
    for (const fs::path& overlay : overlays)
        for (const auto& file : fs::recursive_directory_iterator(overlay)) {
            if (!file.is_regular_file()) continue;
            const fs::path to = dir.path() / fs::relative(file.path(), overlay);
            fs::create_directories(to.parent_path());
            // The old name may be a link to the shipped file, and copy_file throws on an existing
            // target.
            fs::remove(to);
            fs::copy_file(file.path(), to);
        }
}

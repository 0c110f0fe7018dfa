/*
 * Loads each shared data file into throwaway objects, just to see whether it loads, and returns
 * the first problem as a line of text. The files are tried in table order, and each must exist and
 * open before its loader runs, so a missing or unreadable file gets its own plain message.
 */
#include "platform/app/shared_data.hpp"

#include <fstream>
#include <functional>
#include <utility>

#include "platform/ads/ads_settings.hpp"
#include "platform/core/layers.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/render/sorting_layers.hpp"
#include "platform/scenes/data_error.hpp"

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> CheckSharedDataFiles(const fs::path& dataDir) {
    LayerNames layers;
    LayerMatrix matrix;
    RenderSettings render;
    const std::pair<const char*, std::function<void(const fs::path&)>> files[] = {
        {"physics.json",
         [&](const fs::path& p) {
             // The names go first because the matrix is loaded against them; both come from the
             // same file.
             layers.Load(p);
             matrix.Load(p, layers);
         }},
        {"render.json", [&](const fs::path& p) { render.Load(p); }},
        {"ads.json", [](const fs::path& p) { (void)AdsSettings::Load(p); }},
    };
    for (const auto& [name, load] : files) {
        const fs::path path = dataDir / name;
        const std::string label = std::string("data/") + name;
        std::error_code ec;
        // With ec a failed lookup counts as missing instead of throwing, and so does a folder of
        // that name.
        if (!fs::is_regular_file(path, ec)) return label + ": missing (every run needs it)";
        if (!std::ifstream(path)) return label + ": cannot read the file";
        try {
            load(path);
        } catch (const DataError& e) {
            // The loaders name the file by whatever path they were given; the player sees it as data/.
            return DataError(label, e.object(), e.field(), e.message()).what();
        }
    }
    return std::nullopt;
}

}  // namespace platform

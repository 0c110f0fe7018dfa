// The Tiled map reader and its expansion through the theme's legend. The input is a .tmj text, then
// optionally a NUL and a .tsj text that stands for every external tileset the map names; without it they
// are read from the shipped data/maps (nothing outside it). The theme's legend is the shipped one.
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_support.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/level_map.hpp"
#include "platform/scenes/scene_build.hpp"
#include "platform/scenes/tiled_map.hpp"

namespace {

std::optional<std::string> Shipped(const std::string& relative) {
    if (relative.empty() || relative.find("..") != std::string::npos || relative[0] == '/')
        return std::nullopt;
    std::ifstream in(fuzz::DataCopy() / "maps" / relative, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string_view bytes = fuzz::Bytes(data, size);
    const auto split = bytes.find('\0');
    const std::string tmj(bytes.substr(0, split));
    const std::optional<std::string> tsj =
        split == std::string_view::npos ? std::nullopt : std::optional<std::string>(bytes.substr(split + 1));
    try {
        const platform::TiledMap map = platform::ReadTiledMap(
            tmj, "data/maps/fuzz.tmj", [&](const std::string& path) { return tsj ? tsj : Shipped(path); });
        if (map.theme.find('/') != std::string::npos || map.theme.find("..") != std::string::npos) return 0;
        const auto legend = Shipped("legends/" + map.theme + ".json");
        if (!legend) return 0;
        const auto doc = nlohmann::json::parse(*legend, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("legend")) return 0;
        std::vector<std::string> origins;
        const nlohmann::json out =
            platform::ExpandTiledMap(map, nlohmann::json{{"tiled", "fuzz"}}, "data/scenes/fuzz.json",
                                     {{"data/maps/legends/" + map.theme + ".json", doc["legend"]}}, &origins);
        // The bound holds whatever the map: nothing past it reaches the builder, and every object made
        // knows where it came from.
        if (!out.is_array() || out.size() > platform::kBuildObjectLimit || origins.size() != out.size())
            std::abort();
    } catch (const platform::DataError&) {
    }
    return 0;
}

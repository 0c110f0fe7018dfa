// The map and legend reader: a drawing and the scene's "map" object (its legend) are expanded into object
// descriptions. The input is the drawing, a NUL byte, then the JSON of the "map" object.
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz_support.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/level_map.hpp"
#include "platform/scenes/scene_build.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string_view bytes = fuzz::Bytes(data, size);
    const auto split = bytes.find('\0');
    const std::string drawing(bytes.substr(0, split));
    const std::string description =
        split == std::string_view::npos ? std::string("{}") : std::string(bytes.substr(split + 1));
    try {
        const platform::LevelMap map = platform::ReadLevelMap(drawing, "data/maps/fuzz.map");
        const auto doc = nlohmann::json::parse(description, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) return 0;
        const nlohmann::json out = platform::ExpandLevelMap(map, doc, "data/scenes/fuzz.json");
        // The bound holds whatever the drawing: nothing past it reaches the builder.
        if (!out.is_array() || out.size() > platform::kBuildObjectLimit) std::abort();
    } catch (const platform::DataError&) {
    }
    return 0;
}

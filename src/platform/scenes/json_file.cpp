#include "platform/scenes/json_file.hpp"

#include <fstream>

#include "platform/scenes/data_error.hpp"

namespace platform {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, const std::string& label,
                                           const std::string& object) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(label, object, "", std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace platform

/*
 * Reads the advertising settings strictly: each key must be known and of the right type. The first
 * problem throws, so a caller never receives half-read settings.
 */
#include "platform/ads/ads_settings.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

AdsSettings AdsSettings::Load(const std::filesystem::path& file) {
    AdsSettings settings;
    const std::string label = "data/" + file.filename().string();
    const auto read = ReadJsonFile(file, label);
    if (!read) return settings;
    const nlohmann::json& doc = *read;
    // Checked first, because the loop below relies on named entries.
    if (!doc.is_object()) throw DataError(label, "", "", "expected an object");
    for (const auto& [key, value] : doc.items()) {
        if (key == "loadDelay") {
            if (!value.is_number() || value.get<double>() < 0.0)
                throw DataError(label, "", key, "expected a number of seconds, 0 or more");
            settings.loadDelay = value.get<float>();
        } else if (key == "fill" || key == "pauseWhileShown") {
            // Both switches share this check; the key then selects which field is written.
            if (!value.is_boolean()) throw DataError(label, "", key, "expected true or false");
            (key == "fill" ? settings.fill : settings.pauseWhileShown) = value.get<bool>();
        } else {
            // Refusing unknown keys makes a misspelt name show up instead of quietly leaving the
            // default in force.
            throw DataError(label, "", key, "unknown setting");
        }
    }
    return settings;
}

}  // namespace platform

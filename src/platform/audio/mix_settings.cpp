/*
 * Loads the mixing settings by writing each key of a JSON object over the defaults, so a key left
 * out keeps its default value. A wrong type, a value out of range or an unknown key throws, and
 * the partly filled settings are lost with it.
 */
#include "platform/audio/mix_settings.hpp"

#include <nlohmann/json.hpp>

#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

MixSettings MixSettings::Load(const std::filesystem::path& file) {
    MixSettings settings;
    const std::string label = "data/" + file.filename().string();
    const auto read = ReadJsonFile(file, label);
    if (!read) return settings;
    const nlohmann::json& doc = *read;
    if (!doc.is_object()) throw DataError(label, "", "", "expected an object");
    for (const auto& [key, value] : doc.items()) {
        if (key == "masterGain" || key == "ceiling") {
            if (!value.is_number() || value.get<double>() <= 0.0 || value.get<double>() > 1.0)
                throw DataError(label, "", key, "expected a number above 0 and at most 1");
            (key == "masterGain" ? settings.masterGain : settings.ceiling) = value.get<float>();
        } else if (key == "voiceLimit") {
            // The type is tested first so that get runs on integers only; 12.0 is refused because
            // the parser keeps it as floating point.
            if (!value.is_number_integer() || value.get<int>() < 1 || value.get<int>() > 64)
                throw DataError(label, "", key, "expected a whole number from 1 to 64");
            settings.voiceLimit = value.get<int>();
        } else if (key != "comment") {
            throw DataError(label, "", key, "unknown setting");
        }
    }
    return settings;
}

}  // namespace platform

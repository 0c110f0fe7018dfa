/*
 * Reads a JSON index of sprites into entries by name, checking each field it uses before storing
 * it. LoadAsset takes the file's default density first, then builds one entry per key under
 * "sprites" from the defaults and the fields given. A missing file yields an index with default
 * values, whereas a malformed one throws DataError with the file, sprite and field, so no
 * half-read index is returned.
 */
#include "platform/render/sprite_index.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

namespace {
// Sheets are at most this many pixels on a side, so a rectangle's sums cannot overflow.
constexpr long long kPixelLimit = 16384;

// Zero is refused because sprite sizes are divided by this density. The range is checked as a
// double, before the value is narrowed to float.
float PositiveNumber(const nlohmann::json& v, const std::string& label, const std::string& field) {
    if (!v.is_number() || !(v.get<double>() > 0.0) || !(v.get<double>() <= 10000.0))
        throw DataError(label, "", field, "expected a number above 0, at most 10000");
    return v.get<float>();
}
}  // namespace

std::unique_ptr<SpriteIndex> SpriteIndex::LoadAsset(AssetLibrary& library, std::string_view name) {
    auto index = std::make_unique<SpriteIndex>();
    const std::string label = "data/sprites/" + std::string(name) + ".json";
    const auto read = ReadJsonFile(library.dataDir() / "sprites" / (std::string(name) + ".json"), label);
    // No file is not an error: callers get an empty index, not null.
    if (!read) return index;
    const nlohmann::json& doc = *read;
    if (!doc.is_object()) throw DataError(label, "", "", "expected a JSON object at the top");
    if (doc.contains("pixelsPerUnit"))
        index->pixelsPerUnit = PositiveNumber(doc["pixelsPerUnit"], label, "pixelsPerUnit");
    if (!doc.contains("sprites")) return index;
    if (!doc["sprites"].is_object())
        throw DataError(label, "", "sprites", "expected an object of sprites by name");
    for (auto& [key, description] : doc["sprites"].items()) {
        const std::string at = "sprites." + key;
        if (!description.is_object()) throw DataError(label, key, at, "expected an object");
        Entry e;
        // Stands unless "file" replaces it, so an entry "hero" without that field uses hero.png.
        e.file = key + ".png";
        for (auto& [field, v] : description.items()) {
            const std::string where = at + "." + field;
            if (field == "file") {
                if (!v.is_string()) throw DataError(label, key, where, "expected a file name");
                e.file = v.get<std::string>();
                // An empty fault text means the name is acceptable.
                if (!PlainNameFault(e.file).empty())
                    throw DataError(label, key, where, "a file of data/sprites/ itself, without folders");
            } else if (field == "rect") {
                if (!v.is_array() || v.size() != 4)
                    throw DataError(label, key, where, "expected [x, y, w, h]");
                // Checked as wide integers before the int reads below, where a number such as
                // 4294967297 could wrap to 1. At the limit, x + width is 16384 + 16384 = 32768,
                // well inside an int.
                for (const auto& n : v)
                    if (!n.is_number_integer() || n.get<long long>() < 0 ||
                        n.get<long long>() > kPixelLimit ||
                        (n.is_number_unsigned() && n.get<unsigned long long>() > kPixelLimit))
                        throw DataError(
                            label, key, where,
                            "expected whole pixel numbers from 0 to " + std::to_string(kPixelLimit));
                e.x = v[0].get<int>();
                e.y = v[1].get<int>();
                e.width = v[2].get<int>();
                e.height = v[3].get<int>();
            } else if (field == "pixelsPerUnit") {
                // Overrides the density for this sprite alone; the index-wide value is not copied
                // into entries here.
                e.pixelsPerUnit = PositiveNumber(v, label, where);
            } else if (field == "pivot") {
                // A pivot may lie outside the rectangle: [0.5, -0.25] puts it a quarter of the
                // height below the bottom edge. The bound of 100 either way just rules out absurd
                // values.
                auto fraction = [](const nlohmann::json& f) {
                    return f.is_number() && std::fabs(f.get<double>()) <= 100.0;
                };
                if (!v.is_array() || v.size() != 2 || !fraction(v[0]) || !fraction(v[1]))
                    throw DataError(label, key, where, "expected [x, y] fractions");
                e.pivot = {v[0].get<float>(), v[1].get<float>()};
            } else if (field != "comment" && field != "tags") {
                // "comment" and "tags" are accepted with whatever they hold and not stored.
                // Refusing other names turns a misspelt "pivto" into an error instead of a
                // silently centred sprite.
                throw DataError(label, key, where, "unknown field");
            }
        }
        // Reached once the entry's fields have passed; e is moved from and must not be used
        // afterwards.
        index->entries.emplace(key, std::move(e));
    }
    return index;
}

}  // namespace platform

/*
 * Reads the list of sorting layers from a JSON document and converts between a layer's name, its
 * id and its place in the list. Load checks the entries into a separate list and puts it in force
 * only at the end, so an error thrown halfway leaves the previous layers untouched. The lookups
 * scan the list and return the first match, which is the only one because Load refuses repeated
 * names and ids. Conversions between name and id go through the position.
 */
#include "platform/render/sorting_layers.hpp"

#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

namespace {
// The largest layer id: ids are whole numbers that game data stores, -1 meaning none.
constexpr std::int64_t kLargestId = 1'000'000;
}  // namespace

SortingLayers::SortingLayers() : layers_{{"Default", 0}} {}

void SortingLayers::Load(const std::filesystem::path& renderFile) {
    const std::string label = "data/" + renderFile.filename().string();
    const auto file = ReadJsonFile(renderFile, label);
    if (!file) return;
    const nlohmann::json& doc = *file;
    if (!doc.is_object() || !doc.contains("sortingLayers") || !doc["sortingLayers"].is_array())
        throw DataError(label, "", "sortingLayers", "expected a list of sorting layers");
    std::vector<Layer> read;
    const auto& list = doc["sortingLayers"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = "sortingLayers[" + std::to_string(i) + "]";
        // The position is the id unless the entry gives its own. Both kinds share one id space: in
        // ["A", {"name": "B", "id": 0}] the second entry is refused, since "A" already holds 0.
        Layer layer{"", static_cast<int>(i)};
        const auto& entry = list[i];
        if (entry.is_string()) {
            layer.name = entry.get<std::string>();
        } else if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
            layer.name = entry["name"].get<std::string>();
            if (entry.contains("id")) {
                // Read as the widest whole number first: a narrowing read would wrap a big one silently.
                const nlohmann::json& id = entry["id"];
                // A value stored as unsigned is compared as such, because above the signed range
                // it would turn negative when read as int64. Negative ids are refused, which keeps
                // -1 free as the answer for unknown, and 1.0 is refused as it is not stored as an
                // integer.
                const bool whole = id.is_number_integer() &&
                                   (id.is_number_unsigned() ? id.get<std::uint64_t>() <= kLargestId
                                                            : id.get<std::int64_t>() >= 0 &&
                                                                  id.get<std::int64_t>() <= kLargestId);
                if (!whole)
                    throw DataError(label, "", field + ".id",
                                    "expected a whole number from 0 to " + std::to_string(kLargestId));
                layer.id = static_cast<int>(id.get<std::int64_t>());
            }
        } else {
            throw DataError(label, "", field, "expected a name or {\"name\", \"id\"}");
        }
        // Comparing with the earlier entries is enough, as later ones are compared with this one
        // in their turn.
        for (const Layer& other : read) {
            if (other.name == layer.name)
                throw DataError(label, "", field, "the name '" + layer.name + "' is used twice");
            if (other.id == layer.id)
                throw DataError(label, "", field, "the id " + std::to_string(layer.id) + " is used twice");
        }
        read.push_back(std::move(layer));
    }
    if (read.empty()) throw DataError(label, "", "sortingLayers", "needs at least one sorting layer");
    layers_ = std::move(read);
}

int SortingLayers::IndexOfName(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SortingLayers::IndexOfId(int id) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].id == id) return static_cast<int>(i);
    return -1;
}

int SortingLayers::IdOfName(std::string_view name) const {
    const int i = IndexOfName(name);
    return i < 0 ? -1 : layers_[static_cast<std::size_t>(i)].id;
}

const std::string& SortingLayers::NameOfId(int id) const {
    // Static, so that the returned reference outlives the call. A found name is a reference into
    // layers_ instead, and does not survive the next Load.
    static const std::string kNone;
    const int i = IndexOfId(id);
    return i < 0 ? kNone : layers_[static_cast<std::size_t>(i)].name;
}

}  // namespace platform

/*
 * Reads render.json into a list of sorting layers and an art density, and answers lookups between
 * a layer's name, its id and its drawing position. RenderSettings::Load walks the file's keys and
 * gives the layer list to SortingLayers::Read, while SortingLayers::Load goes through
 * RenderSettings and keeps just the layers. Both readers build a local result and assign it last,
 * so a file that fails part way leaves the old values in place.
 */
#include "platform/render/sorting_layers.hpp"

#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scenes/shared_file.hpp"

namespace platform {

namespace {
// The largest layer id: ids are whole numbers that game data stores, -1 meaning none.
constexpr std::int64_t kLargestId = 1'000'000;
}  // namespace

SortingLayers::SortingLayers() : layers_{{"Default", 0}} {}

// The whole file is checked on this path, so a bad artPixelsPerUnit fails here as well.
void SortingLayers::Load(const std::filesystem::path& renderFile) {
    RenderSettings settings;
    settings.Load(renderFile);
    *this = std::move(settings.sortingLayers);
}

// Relies on Fail throwing: the lines after each check use the value as if it had passed. SetField
// runs before the checks so that an error names the entry at fault.
void SortingLayers::Read(SharedFile& file, const nlohmann::json& list) {
    if (!list.is_array()) file.Fail("expected a list of sorting layers");
    // Keeps list positions, which serve as default ids, inside the id range and within an int.
    if (list.size() > static_cast<std::size_t>(kLargestId)) file.Fail("too many sorting layers");
    std::vector<Layer> read;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = "sortingLayers[" + std::to_string(i) + "]";
        file.SetField(field);
        // The position is the id unless the entry gives one. In ["Default", {"name": "Front",
        // "id": 2}, "UI"] the last entry also gets 2, so it is refused below as a duplicate.
        Layer layer{"", static_cast<int>(i)};
        const auto& entry = list[i];
        if (entry.is_string()) {
            layer.name = file.Name(entry);
        } else if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
            for (const auto& [k, v] : entry.items()) {
                file.SetField(field + "." + k);
                if (k == "name") {
                    layer.name = file.Name(v);
                } else if (k == "id") {
                    // Read as the widest whole number first: a narrowing read would wrap a big one.
                    const bool whole = v.is_number_integer() &&
                                       (v.is_number_unsigned() ? v.get<std::uint64_t>() <= kLargestId
                                                               : v.get<std::int64_t>() >= 0 &&
                                                                     v.get<std::int64_t>() <= kLargestId);
                    if (!whole) file.Fail("expected a whole number from 0 to " + std::to_string(kLargestId));
                    layer.id = static_cast<int>(v.get<std::int64_t>());
                } else {
                    file.Fail("unknown key of a sorting layer (it takes \"name\" and \"id\")");
                }
            }
            // Back from the single key to the whole entry, for the duplicate errors below.
            file.SetField(field);
        } else {
            file.Fail("expected a name or {\"name\", \"id\"}");
        }
        // Lookups return the first match, so a repeated name or id would hide the later layer.
        for (const Layer& other : read) {
            if (other.name == layer.name) file.Fail("the name '" + layer.name + "' is used twice");
            if (other.id == layer.id) file.Fail("the id " + std::to_string(layer.id) + " is used twice");
        }
        read.push_back(std::move(layer));
    }
    file.SetField("sortingLayers");
    // Keeps the list from being empty; RenderSystem falls back to position 0 and needs a layer
    // there.
    if (read.empty()) file.Fail("needs at least one sorting layer");
    layers_ = std::move(read);
}

// The layer list is required once the file exists, while the density may be left out and then
// stays 0. The callback returns false for a key it does not know.
void RenderSettings::Load(const std::filesystem::path& renderFile) {
    SharedFile file(renderFile);
    if (!file.exists()) return;
    RenderSettings read;
    bool listed = false;
    file.ForEachKey([&](const std::string& key, const nlohmann::json& value) {
        if (key == "sortingLayers") {
            listed = true;
            read.sortingLayers.Read(file, value);
            return true;
        }
        if (key == "artPixelsPerUnit") {
            constexpr double kDensest = 1000.0;
            // The range is tested as a double before narrowing to float; 12.5 passes, 0.5 and 1001
            // fail.
            if (!value.is_number() || !(value.get<double>() >= 1.0 && value.get<double>() <= kDensest))
                file.Fail("expected a number from 1 to 1000");
            read.artPixelsPerUnit = value.get<float>();
            return true;
        }
        return false;
    });
    file.SetField("sortingLayers");
    if (!listed) file.Fail("expected a list of sorting layers");
    *this = std::move(read);
}

// A plain search from the back layer forwards; the match is exact, including case.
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
    // Static, so the reference returned for an unknown id stays valid after the call. A reference
    // to a real name lasts only as long as the current list.
    static const std::string kNone;
    const int i = IndexOfId(id);
    return i < 0 ? kNone : layers_[static_cast<std::size_t>(i)].name;
}

}  // namespace platform

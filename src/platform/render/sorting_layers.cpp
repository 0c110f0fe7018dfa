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

void SortingLayers::Load(const std::filesystem::path& renderFile) {
    SharedFile file(renderFile);
    if (!file.exists()) return;
    std::vector<Layer> read;
    bool listed = false;
    file.ForEachKey([&](const std::string& key, const nlohmann::json& list) {
        if (key != "sortingLayers") return false;
        listed = true;
        if (!list.is_array()) file.Fail("expected a list of sorting layers");
        if (list.size() > static_cast<std::size_t>(kLargestId)) file.Fail("too many sorting layers");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string field = "sortingLayers[" + std::to_string(i) + "]";
            file.SetField(field);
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
                        if (!whole)
                            file.Fail("expected a whole number from 0 to " + std::to_string(kLargestId));
                        layer.id = static_cast<int>(v.get<std::int64_t>());
                    } else {
                        file.Fail("unknown key of a sorting layer (it takes \"name\" and \"id\")");
                    }
                }
                file.SetField(field);
            } else {
                file.Fail("expected a name or {\"name\", \"id\"}");
            }
            for (const Layer& other : read) {
                if (other.name == layer.name) file.Fail("the name '" + layer.name + "' is used twice");
                if (other.id == layer.id) file.Fail("the id " + std::to_string(layer.id) + " is used twice");
            }
            read.push_back(std::move(layer));
        }
        return true;
    });
    file.SetField("sortingLayers");
    if (!listed) file.Fail("expected a list of sorting layers");
    if (read.empty()) file.Fail("needs at least one sorting layer");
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
    static const std::string kNone;
    const int i = IndexOfId(id);
    return i < 0 ? kNone : layers_[static_cast<std::size_t>(i)].name;
}

}  // namespace platform

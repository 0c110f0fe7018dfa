/*
 * Translates layer names to indices and back, and combines names into bit masks. Load rebuilds the
 * whole table from the file; the lookups scan it in index order, so a duplicated name resolves to
 * its lowest index.
 */
#include "platform/core/layers.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

void LayerNames::Load(const std::filesystem::path& file) {
    // Clearing first keeps names of an earlier load from surviving a shorter list.
    names_ = {};
    names_[0] = "Default";
    const auto read = ReadJsonFile(file, file.string());
    if (!read) return;
    const nlohmann::json& j = *read;
    if (!j.contains("layers")) return;
    const auto& layers = j["layers"];
    if (!layers.is_array() || layers.size() > kCount)
        throw DataError(file.string(), "", "layers", "expected a list of at most 32 names");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].is_string()) throw DataError(file.string(), "", "layers", "expected names");
        names_[i] = layers[i].get<std::string>();
    }
}

int LayerNames::Find(std::string_view name) const {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerNames::Name(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kCount ? names_[static_cast<std::size_t>(layer)] : none;
}

unsigned LayerNames::Mask(std::initializer_list<std::string_view> names) const {
    unsigned mask = 0;
    // Names at indices 0 and 3 give 1 | 8 = 9.
    for (auto n : names)
        if (int i = Find(n); i >= 0) mask |= 1u << static_cast<unsigned>(i);
    return mask;
}

}  // namespace platform

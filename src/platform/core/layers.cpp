/*
 * Keeps a table of layer names, in which a name's place in the data file's list is its layer
 * index. Load fills the table, and the lookups by name, index and mask answer from it.
 */
#include "platform/core/layers.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/scenes/shared_file.hpp"

namespace platform {

void LayerNames::Load(const std::filesystem::path& file) {
    // A reload starts from a cleared table, so names from an earlier file don't linger past a
    // shorter list.
    names_ = {};
    names_[0] = "Default";
    SharedFile shared(file);
    // The same file holds the collision matrix, read by the physics (LayerMatrix); its key is known here.
    shared.ForEachKey([&](const std::string& key, const nlohmann::json& layers) {
        if (key == "ignore") return true;
        if (key != "layers") return false;
        if (!layers.is_array() || layers.size() > kCount) shared.Fail("expected a list of at most 32 names");
        for (std::size_t i = 0; i < layers.size(); ++i) {
            shared.SetField("layers[" + std::to_string(i) + "]");
            names_[i] = shared.Name(layers[i]);
            for (std::size_t j = 0; j < i; ++j)
                if (names_[j] == names_[i]) shared.Fail("the name '" + names_[i] + "' is used twice");
        }
        return true;
    });
}

int LayerNames::Find(std::string_view name) const {
    // Unnamed layers hold an empty text, which an empty name would otherwise match.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerNames::Name(int layer) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return layer >= 0 && layer < kCount ? names_[static_cast<std::size_t>(layer)] : none;
}

unsigned LayerNames::Mask(std::initializer_list<std::string_view> names) const {
    // Names at layers 0 and 3 give 1 | 8 = 9; an unknown name adds no bit.
    unsigned mask = 0;
    for (auto n : names)
        if (int i = Find(n); i >= 0) mask |= 1u << static_cast<unsigned>(i);
    return mask;
}

}  // namespace platform

/*
 * Holds one 32-bit mask per layer and fills the masks from the "ignore" list of a JSON file. Load
 * starts with every pair colliding, resolves names to layer numbers and clears pairs through
 * SetCollides, which writes both layers' rows so that the order of the two does not matter.
 */
#include "platform/physics/layer_matrix.hpp"

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/layers.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

// Out-of-range layers change nothing, which also keeps the shifts below 32. SetCollides(3, 5,
// false) clears bit 5 in row 3 and bit 3 in row 5.
void LayerMatrix::SetCollides(int a, int b, bool collide) {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return;
    const std::uint32_t bitA = 1u << Index(a);
    const std::uint32_t bitB = 1u << Index(b);
    if (collide) {
        masks_[Index(a)] |= bitB;
        masks_[Index(b)] |= bitA;
    } else {
        masks_[Index(a)] &= ~bitB;
        masks_[Index(b)] &= ~bitA;
    }
}

void LayerMatrix::Load(const std::filesystem::path& file, const LayerNames& names) {
    masks_.fill(~0u);
    const auto read = ReadJsonFile(file, file.string());
    if (!read) return;
    const nlohmann::json& j = *read;
    if (!j.contains("ignore")) return;
    const auto& ignore = j["ignore"];
    // Throws, so the code after a failed check does not run.
    auto fail = [&](const std::string& what) { throw DataError(file.string(), "", "ignore", what); };
    if (!ignore.is_array()) fail("expected a list of layer pairs");

    // One side of a pair: a layer name or a list of names.
    auto side = [&](const nlohmann::json& v, std::vector<int>& out) {
        out.clear();
        auto one = [&](const nlohmann::json& n) {
            if (!n.is_string()) fail("expected a layer name, got " + n.dump());
            const int layer = names.Find(n.get<std::string>());
            if (layer < 0) fail("unknown layer '" + n.get<std::string>() + "'");
            out.push_back(layer);
        };
        if (v.is_array()) {
            for (const auto& n : v)
                one(n);
        } else {
            one(v);
        }
    };
    std::vector<int> left;
    std::vector<int> right;
    // [["A", "B"], "C"] clears A with C and B with C. A bad entry throws midway, leaving the pairs
    // before it cleared.
    for (const auto& pair : ignore) {
        if (!pair.is_array() || pair.size() != 2) fail("expected a pair [A, B], got " + pair.dump());
        side(pair[0], left);
        side(pair[1], right);
        for (int a : left)
            for (int b : right)
                SetCollides(a, b, false);
    }
}

}  // namespace platform

/*
 * Keeps a symmetric table of layer pairs, one 32-bit mask per layer. Load sets every bit, finds
 * the ignore list in the JSON file, turns both sides of each pair into layer numbers and clears
 * their bits through SetCollides, which writes both directions.
 */
#include "platform/physics/layer_matrix.hpp"

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/layers.hpp"
#include "platform/core/printable.hpp"
#include "platform/scenes/shared_file.hpp"

namespace platform {

void LayerMatrix::SetCollides(int a, int b, bool collide) {
    // Out-of-range layers change nothing, and the shifts below stay under 32.
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return;
    const std::uint32_t bitA = 1u << Index(a);
    const std::uint32_t bitB = 1u << Index(b);
    if (collide) {
        masks_[Index(a)] |= bitB;
        masks_[Index(b)] |= bitA;
    } else {
        // For layers 2 and 5, bit 5 of mask 2 goes here and bit 2 of mask 5 next.
        masks_[Index(a)] &= ~bitB;
        masks_[Index(b)] &= ~bitA;
    }
}

void LayerMatrix::Load(const std::filesystem::path& file, const LayerNames& names) {
    // Also drops whatever an earlier Load or SetCollides left.
    masks_.fill(~0u);
    SharedFile shared(file);
    const nlohmann::json* found = nullptr;
    shared.ForEachKey([&](const std::string& key, const nlohmann::json& value) {
        if (key == "ignore") found = &value;
        return key == "ignore" || key == "layers";  // the layer names are LayerNames's
    });
    if (!found) return;
    const nlohmann::json& ignore = *found;
    shared.SetField("ignore");
    auto fail = [&](const std::string& what) { shared.Fail(what); };
    if (!ignore.is_array()) fail("expected a list of layer pairs");

    // One side of a pair: a layer name or a list of names.
    auto side = [&](const nlohmann::json& v, std::vector<int>& out) {
        // The vectors are reused, so the previous pair's layers must go first.
        out.clear();
        auto one = [&](const nlohmann::json& n) {
            if (!n.is_string()) fail("expected a layer name, got " + Printable(n.dump(), 40));
            const int layer = names.Find(n.get<std::string>());
            if (layer < 0) fail("unknown layer '" + Printable(n.get<std::string>(), 40) + "'");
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
    for (const auto& pair : ignore) {
        if (!pair.is_array() || pair.size() != 2)
            fail("expected a pair [A, B], got " + Printable(pair.dump(), 40));
        side(pair[0], left);
        side(pair[1], right);
        // [["A", "B"], "C"] parts A from C and B from C, but not A from B; an empty list parts
        // nothing.
        for (int a : left)
            for (int b : right)
                SetCollides(a, b, false);
    }
}

}  // namespace platform

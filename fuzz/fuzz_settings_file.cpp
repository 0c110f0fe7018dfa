// One shared settings file of the data folder, chosen by the first byte: audio.json, render.json or
// physics.json (its layer names and its collision matrix), read as strictly as a scene.
#include "fuzz_support.hpp"
#include "platform/audio/mix_settings.hpp"
#include "platform/core/layers.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/render/sorting_layers.hpp"
#include "platform/scenes/data_error.hpp"

#include <cstdlib>

#ifndef EVAC_FUZZ_SETTINGS_FILE
#error "EVAC_FUZZ_SETTINGS_FILE names the file this target reads"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string file = EVAC_FUZZ_SETTINGS_FILE;
    fuzz::Put(file, fuzz::Bytes(data, size));
    const auto path = fuzz::DataCopy() / file;
    try {
        if (file == "audio.json") {
            const platform::MixSettings s = platform::MixSettings::Load(path);
            if (s.voiceLimit < 1 || s.voiceLimit > 64 || !(s.masterGain > 0.0f) || s.masterGain > 1.0f)
                std::abort();
        } else if (file == "render.json") {
            platform::SortingLayers layers;
            layers.Load(path);
        } else {
            platform::LayerNames names;
            names.Load(path);
            platform::LayerMatrix matrix;
            matrix.Load(path, names);
        }
    } catch (const platform::DataError&) {
    }
    fuzz::Restore(file);
    return 0;
}

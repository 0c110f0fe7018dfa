// The shared data files: physics.json (layers and the collision matrix), render.json (sorting layers),
// ads.json (advertising settings).
#include "fuzz_support.hpp"
#include "platform/ads/ads_settings.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/render/sorting_layers.hpp"
#include "platform/scenes/data_error.hpp"

// The first byte modulo 3 picks both the file and its reader, so the two must keep the same order:
// byte 7 gives 1, which writes render.json and loads it as SortingLayers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    static const char* const kFiles[] = {"physics.json", "render.json", "ads.json"};
    const std::string file = kFiles[data[0] % 3];
    fuzz::Put(file, fuzz::Bytes(data + 1, size - 1));
    const auto path = fuzz::DataCopy() / file;
    try {
        switch (data[0] % 3) {
            case 0: {
                // The matrix is loaded against a world's layers, so this case alone builds a
                // world, inside the try so that a DataError from its construction counts as a
                // refusal too.
                platform::World world(fuzz::DataCopy(), 1);
                platform::LayerMatrix matrix;
                matrix.Load(path, world.layers());
                break;
            }
            case 1: {
                platform::SortingLayers layers;
                layers.Load(path);
                break;
            }
            default:
                (void)platform::AdsSettings::Load(path);
                break;
        }
    } catch (const platform::DataError&) {
    }
    // Each input thus starts with the other two files as shipped.
    fuzz::Restore(file);
    return 0;
}

// Scene files: the object loader with every component class, references, templates and overrides.
#include "fuzz_support.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/scene_loader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    fuzz::Put("scenes/fuzz.json", fuzz::Bytes(data, size));
    platform::World world(fuzz::DataCopy(), 1);
    try {
        platform::SceneBuild build = platform::LoadSceneFile(world, "fuzz");
    } catch (const platform::DataError&) {
    }
    return 0;
}

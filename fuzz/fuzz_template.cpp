// Template files, loaded and copied into a world as a level would.
#include "fuzz_support.hpp"
#include "platform/core/template.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/template_library.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    fuzz::Put("templates/fuzz.json", fuzz::Bytes(data, size));
    platform::World world(fuzz::DataCopy(), 1);
    try {
        platform::Template t{world.templates().Get("fuzz"), "fuzz"};
        (void)t;
    } catch (const platform::DataError&) {
    }
    return 0;
}

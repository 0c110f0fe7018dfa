// Data assets: missions (described fields) and the sprite index with the sprites it lists.
#include "fuzz_support.hpp"
#include "game/mission.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_index.hpp"
#include "platform/scenes/data_error.hpp"

// The low bit of the first byte chooses the sprite index (odd) or a mission (even); the bytes
// after it become that file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const bool sprites = data[0] & 1;
    const std::string file = sprites ? "sprites/index.json" : "missions/fuzz.json";
    fuzz::Put(file, fuzz::Bytes(data + 1, size - 1));
    platform::World world(fuzz::DataCopy(), 1);
    try {
        if (sprites) {
            const platform::SpriteIndex& index = *world.assets().Get<platform::SpriteIndex>("index");
            int n = 0;
            // At most eight listed sprites are loaded, which bounds the time one input takes. Each
            // has its own try, so a refused sprite does not keep the next from being loaded.
            for (const auto& [name, entry] : index.entries) {
                (void)entry;
                try {
                    world.assets().Get<platform::Sprite>(name);
                } catch (const platform::DataError&) {
                }
                if (++n == 8) break;
            }
        } else {
            world.assets().Get<Mission>("fuzz");
        }
    } catch (const platform::DataError&) {
    }
    // Undoes the write, so a later mission input does not run over a fuzzed sprite index.
    fuzz::Restore(file);
    return 0;
}

// The preferences file: whatever is on disk, the game starts with bindings and volumes in range, saves a
// change, and the saved file reads back with it.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz_support.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/settings/preferences.hpp"

// Turns each input into the raw bytes of a preferences file, which one Preferences object, held by
// a short-lived World, loads and changes. A second object built on the same path then checks the
// result. A failed check aborts, so the fuzzer keeps that input as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    fuzz::Quiet();
    const fs::path dir = fuzz::DataCopy() / "prefs";
    std::error_code ec;
    // The folder outlives a call, so files left by the previous input would otherwise affect this
    // one.
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    const fs::path file = dir / "preferences.json";
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // Preferences opens the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        platform::World world(fuzz::DataCopy(), 1);
        platform::Input& input = platform::Input::Of(world);
        auto& prefs = *world.AddSystem(std::make_unique<platform::Preferences>(file));
        prefs.LoadBindings(input);
        const int music = prefs.musicVolume();
        const int effects = prefs.effectsVolume();
        if (music < 0 || music > platform::Preferences::kFullVolume || effects < 0 ||
            effects > platform::Preferences::kFullVolume)
            std::abort();
        (void)prefs.windowPlace();
        prefs.SetMusicVolume(40);
        prefs.SaveBindings(input);
    }
    // The first object is gone with its world by now, so 40 can only come from the file.
    const platform::Preferences again(file);
    if (again.musicVolume() != 40) std::abort();
    return 0;
}

// The settings store's file: whatever is on disk, the store starts, saves, and the saved file reads back
// with the value just written.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz_support.hpp"
#include "platform/store/settings_store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    fuzz::Quiet();
    const fs::path dir = fuzz::DataCopy() / "store";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.json";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        platform::SettingsStore store(file);
        store.setFlushToDisk(false);
        store.RaiseInt("max_level", 3);
        store.SetInt("MusicOn", 1);
        if (!store.lastWriteSucceeded()) std::abort();
    }
    const platform::SettingsStore again(file);
    if (again.quarantined() || again.GetInt("max_level") < 3 || again.GetInt("MusicOn") != 1) std::abort();
    return 0;
}

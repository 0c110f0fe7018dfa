/*
 * Checks the player's preferences against real files in temporary folders. Where a file is
 * involved, its path comes from FileBeside on the progress file's path, so both files lie in one
 * folder and a test can show that changing or damaging one leaves the other alone. Saving is
 * proved by opening a second Preferences on the same file. Key bindings take an extra step each
 * way: they are held by the world's input system and pass to and from the preferences only through
 * SaveBindings and LoadBindings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <SDL.h>

#include "platform/audio/audio_system.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/settings/preferences.hpp"
#include "platform/store/settings_store.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using platform::Key;
using platform::PhysicalInput;
using platform::Preferences;

// Read in binary so that two readings compare byte for byte. A file that cannot be opened gives an
// empty string.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Beside {
    const char* progress;
    const char* preferences;
};

TEST(Preferences, LiveInTheirOwnFileBesideTheProgress) {
    // The last two cases are the edges: a progress file that already has the preferences name gets
    // a different neighbour, and an empty progress path gives an empty path, not a file in the
    // working directory.
    const Beside cases[] = {
        {"/home/p/.local/share/evac/settings.json", "/home/p/.local/share/evac/preferences.json"},
        {"saves/mine.json", "saves/preferences.json"},
        {"saves/preferences.json", "saves/preferences.preferences.json"},  // never the same file
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Preferences::FileBeside(c.progress).string(), c.preferences) << c.progress;
}

TEST(Preferences, DefaultsAreFullVolumeWindowedWithVerticalSync) {
    Preferences prefs;
    EXPECT_EQ(prefs.musicVolume(), 100);
    EXPECT_EQ(prefs.effectsVolume(), 100);
    EXPECT_FALSE(prefs.fullscreen());
    EXPECT_TRUE(prefs.vsync());
    EXPECT_FALSE(prefs.sharpFill());
    EXPECT_FALSE(prefs.windowPlace());
    // Out-of-range volumes are clamped to 0..100, not refused: effects stood at 100, and -3 takes
    // it to 0.
    prefs.SetMusicVolume(140);
    prefs.SetEffectsVolume(-3);
    EXPECT_EQ(prefs.musicVolume(), 100);
    EXPECT_EQ(prefs.effectsVolume(), 0);
}

TEST(Preferences, SurviveARestartAndANewGame) {
    TempDataDir dir;
    const auto progressFile = dir.path() / "settings.json";
    const auto file = Preferences::FileBeside(progressFile);
    const PhysicalInput g{PhysicalInput::Kind::key, SDL_SCANCODE_G, 0};
    {
        // This scope is the first run of the game. Its end destroys the store and the world, so
        // what the second run finds can only come from the files.
        platform::SettingsStore progress(progressFile);
        progress.SetInt("max_level", 3);
        platform::World world(EVAC_SOURCE_DATA_DIR, 1);
        auto& prefs = *world.AddSystem(std::make_unique<Preferences>(file));
        prefs.SetMusicVolume(30);
        prefs.SetEffectsVolume(70);
        prefs.SetFullscreen(true);
        prefs.SetVSync(false);
        prefs.SetSharpFill(true);
        prefs.SetWindowPlace({40, 60, 1600, 900});
        auto& input = platform::Input::Of(world);
        input.bindings().Bind(Key::space, 2, g);
        // Must follow Bind, as it hands over the bindings the input system holds at this moment.
        prefs.SaveBindings(input);
        progress.DeleteAll();  // what a new game does to the progress
    }
    EXPECT_TRUE(platform::SettingsStore(progressFile).values().empty());
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& prefs = *world.AddSystem(std::make_unique<Preferences>(file));
    auto& input = platform::Input::Of(world);
    prefs.LoadBindings(input);
    EXPECT_EQ(prefs.musicVolume(), 30);
    EXPECT_EQ(prefs.effectsVolume(), 70);
    EXPECT_TRUE(prefs.fullscreen());
    EXPECT_FALSE(prefs.vsync());
    EXPECT_TRUE(prefs.sharpFill());
    EXPECT_EQ(prefs.windowPlace(), (Preferences::WindowPlace{40, 60, 1600, 900}));
    EXPECT_EQ(input.bindings().Find(g), Key::space);
}

TEST(Preferences, ADamagedFileLoadsTheDefaultsAndLeavesTheProgressAlone) {
    // One damage of each kind: JSON cut short, a list where an object belongs, a known key with a
    // value of the wrong type, and bytes that are not JSON.
    for (const char* damage : {"{\"music_volume\": 20, ", "[1, 2]", "{\"vsync\": \"yes\"}", "\x01\xff"}) {
        TempDataDir dir;
        const auto progressFile = dir.path() / "settings.json";
        { platform::SettingsStore(progressFile).SetInt("max_level", 2); }
        const std::string progressBefore = Contents(progressFile);
        dir.Write("preferences.json", damage);

        platform::World world(EVAC_SOURCE_DATA_DIR, 1);
        auto& prefs = *world.AddSystem(std::make_unique<Preferences>(Preferences::FileBeside(progressFile)));
        auto& input = platform::Input::Of(world);
        prefs.LoadBindings(input);
        // The cut-off file does hold a volume of 20, so 100 shows that nothing is salvaged from
        // it.
        EXPECT_EQ(prefs.musicVolume(), 100) << damage;
        EXPECT_TRUE(prefs.vsync()) << damage;
        EXPECT_EQ(input.bindings().Of(Key::lctrl), platform::Bindings::Defaults().Of(Key::lctrl)) << damage;
        EXPECT_TRUE(prefs.store().quarantined()) << damage;
        prefs.SetMusicVolume(50);  // and it is usable again
        // A second Preferences reads the file afresh, so the 50 was really written to disk.
        EXPECT_EQ(Preferences(Preferences::FileBeside(progressFile)).musicVolume(), 50) << damage;
        EXPECT_EQ(Contents(progressFile), progressBefore) << damage;
    }
}

TEST(Preferences, TheVolumesReachTheAudioAsGainsOnMusicAndEffects) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    auto& audio = platform::AudioSystem::Of(world);
    auto& prefs = Preferences::Of(world);
    prefs.SetMusicVolume(40);
    prefs.SetEffectsVolume(70);
    world.Step(1.0f / 60.0f);
    // Volumes are percentages and gains are fractions: 40 / 100 = 0.4.
    EXPECT_FLOAT_EQ(audio.musicGain(), 0.4f);
    EXPECT_FLOAT_EQ(audio.effectsGain(), 0.7f);
}

}  // namespace

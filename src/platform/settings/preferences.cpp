/*
 * Maps the player's choices onto integer keys of one SettingsStore: volumes as 0..100, switches as
 * 0 or 1, with each getter supplying the default while its key is absent. The setters go through
 * SetValue, which drops writes that change nothing, while key bindings pass directly between Input
 * and the store. Volumes reach the audio system in Present, which reads them back from the store,
 * so setting one needs no call to audio.
 */
#include "platform/settings/preferences.hpp"

#include <algorithm>

#include "platform/audio/audio_system.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {
constexpr const char* kMusicVolume = "music_volume";
constexpr const char* kEffectsVolume = "effects_volume";
constexpr const char* kFullscreen = "fullscreen";
constexpr const char* kVSync = "vsync";
constexpr const char* kSharpFill = "sharp_fill";
constexpr const char* kWindowX = "window_x";
constexpr const char* kWindowY = "window_y";
constexpr const char* kWindowWidth = "window_width";
constexpr const char* kWindowHeight = "window_height";

// Applied on reading too, since a file can hold any int: a stored 250 reads as 100, and -5 as 0.
int Percent(int value) {
    return std::clamp(value, 0, Preferences::kFullVolume);
}
}  // namespace

// A file-backed instance must be added before the first call here, otherwise a memory-only one
// already stands in the world.
Preferences& Preferences::Of(World& world) {
    if (auto* p = world.system<Preferences>()) return *p;
    return *world.AddSystem(std::make_unique<Preferences>());
}

Preferences::Preferences(fs::path file) : store_(std::move(file)) {}

fs::path Preferences::FileBeside(const fs::path& progressFile) {
    // Without this, an empty path would become a relative "preferences.json" in the working
    // directory.
    if (progressFile.empty()) return {};
    fs::path beside = progressFile.parent_path() / "preferences.json";
    // For example, saves/preferences.json yields saves/preferences.preferences.json.
    if (progressFile.filename() == beside.filename()) {
        beside = progressFile;
        beside.replace_extension(".preferences.json");
    }
    return beside;
}

int Preferences::musicVolume() const {
    return Percent(store_.GetInt(kMusicVolume, kFullVolume));
}
int Preferences::effectsVolume() const {
    return Percent(store_.GetInt(kEffectsVolume, kFullVolume));
}
void Preferences::SetMusicVolume(int percent) {
    SetValue(kMusicVolume, Percent(percent));
}
void Preferences::SetEffectsVolume(int percent) {
    SetValue(kEffectsVolume, Percent(percent));
}

bool Preferences::fullscreen() const {
    return store_.GetInt(kFullscreen, 0) != 0;
}
void Preferences::SetFullscreen(bool on) {
    SetValue(kFullscreen, on ? 1 : 0);
}

bool Preferences::vsync() const {
    return store_.GetInt(kVSync, 1) != 0;
}
void Preferences::SetVSync(bool on) {
    SetValue(kVSync, on ? 1 : 0);
}

bool Preferences::sharpFill() const {
    return store_.GetInt(kSharpFill, 0) != 0;
}
void Preferences::SetSharpFill(bool on) {
    SetValue(kSharpFill, on ? 1 : 0);
}

std::optional<Preferences::WindowPlace> Preferences::windowPlace() const {
    if (!store_.HasKey(kWindowWidth) || !store_.HasKey(kWindowHeight)) return std::nullopt;
    WindowPlace p{store_.GetInt(kWindowX), store_.GetInt(kWindowY), store_.GetInt(kWindowWidth),
                  store_.GetInt(kWindowHeight)};
    // The file may hold any size; the position is not checked, and may be negative.
    if (p.width <= 0 || p.height <= 0) return std::nullopt;
    return p;
}

void Preferences::SetWindowPlace(const WindowPlace& place) {
    if (place.width <= 0 || place.height <= 0) return;
    SetValue(kWindowX, place.x);
    SetValue(kWindowY, place.y);
    SetValue(kWindowWidth, place.width);
    SetValue(kWindowHeight, place.height);
}

void Preferences::LoadBindings(Input& input) const {
    // Resetting first keeps bindings from before the load from surviving where the store has none.
    input.bindings() = Bindings::Defaults();
    input.bindings().Load(store_);
}

void Preferences::SaveBindings(const Input& input) {
    input.bindings().Save(store_);
}

// HasKey is needed because GetInt returns its fallback for an absent key, which could equal
// `value` and leave a first choice unsaved.
void Preferences::SetValue(const char* key, int value) {
    // Every write goes to the disk at once: unchanged values are not written again.
    if (store_.HasKey(key) && store_.GetInt(key) == value) return;
    store_.SetInt(key, value);
}

void Preferences::Present(World& world) {
    // The cast comes before the division: 35 gives 0.35, where integer division would give 0.
    if (auto* audio = world.system<AudioSystem>())
        audio->SetGains(static_cast<float>(musicVolume()) / kFullVolume,
                        static_cast<float>(effectsVolume()) / kFullVolume);
}

}  // namespace platform

#pragma once
#include <filesystem>
#include <optional>

#include "platform/core/system.hpp"
#include "platform/store/settings_store.hpp"

namespace platform {

class Input;
class World;

// The player's own choices: key bindings, sound volumes, fullscreen, vertical sync, how the picture fills
// the window and where the window was. They live in a store of their own beside the progress store, because a
// new game empties the progress store and must not take the player's keys or volumes with it. A damaged file
// is set aside by the store and the defaults apply; the progress store is never read or written here.
class Preferences : public System {
  public:
    // Percent, 0..100.
    static constexpr int kFullVolume = 100;

    // Where the window was: position in screen coordinates, size in window points.
    struct WindowPlace {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const WindowPlace&) const = default;
    };

    // The world's preferences; added, kept in memory only, when there are none yet.
    static Preferences& Of(World& world);
    // An empty path keeps the preferences in memory only.
    explicit Preferences(std::filesystem::path file = {});

    // preferences.json in the progress file's folder (a progress file of that very name gets
    // NAME.preferences.json instead, so the two never share a file). Empty for an empty path.
    static std::filesystem::path FileBeside(const std::filesystem::path& progressFile);

    SettingsStore& store() { return store_; }
    const SettingsStore& store() const { return store_; }

    // Full volume by default; values are clamped to 0..100.
    int musicVolume() const;
    int effectsVolume() const;
    void SetMusicVolume(int percent);
    void SetEffectsVolume(int percent);
    // Windowed by default.
    bool fullscreen() const;
    void SetFullscreen(bool on);
    // On by default.
    bool vsync() const;
    void SetVSync(bool on);
    // Off by default: the pixel art is enlarged by whole numbers only, with bars where that leaves room;
    // on, it fills the window's 16:9 area (see PixelFill).
    bool sharpFill() const;
    void SetSharpFill(bool on);
    // Unset until a window has closed once.
    std::optional<WindowPlace> windowPlace() const;
    void SetWindowPlace(const WindowPlace& place);

    // The stored bindings over the defaults, into the input; and the input's bindings back.
    void LoadBindings(Input& input) const;
    void SaveBindings(const Input& input);

    // Present: the volumes reach the audio system (as gains on music and on everything else).
    void Present(World& world) override;

  private:
    void SetValue(const char* key, int value);

    SettingsStore store_;
};

}  // namespace platform

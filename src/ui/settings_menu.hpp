#pragma once
#include <string>
#include "platform/core/one_per_world.hpp"

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Canvas;
class Text;
}  // namespace platform

// The settings screen: music and effects volume, fullscreen, vertical sync, the picture's fill, and the
// way to the controls.
// One screen for the whole run, on the persistent objects, so the main menu and the pause menu open the
// same one (see OpenSettings). Every change is kept in the preferences at once.
class SettingsMenu : public platform::Component {
  public:
    // The world's one SettingsMenu (a default, unregistered one when the scene has none).
    static SettingsMenu& Of(platform::World& world) {
        return platform::OnePerWorld<SettingsMenu>::In(world).Get();
    }
    static SettingsMenu* Registered(platform::World& world) {
        return platform::OnePerWorld<SettingsMenu>::In(world).registered();
    }

    platform::Ref<platform::Canvas> settingsCanvas;  // the screen itself
    platform::Ref<platform::Text> musicValue;
    platform::Ref<platform::Text> effectsValue;
    platform::Ref<platform::Text> fullscreenValue;
    platform::Ref<platform::Text> vsyncValue;
    platform::Ref<platform::Text> pictureValue;
    platform::Ref<platform::Canvas> controlsCanvas;
    int volumeStep = 10;  // percent per press
    std::u16string onText = u"On";
    std::u16string offText = u"Off";
    std::u16string percentSign = u"%";
    // The picture's fill (Preferences::sharpFill) as the player reads it: whole-number enlargement only,
    // or filling the window's 16:9 area.
    std::u16string wholeText = u"Whole";
    std::u16string sharpText = u"Sharp";

    // Shows the screen over whatever is shown. `backScene`: the scene Close loads (a screen of its
    // own, like the Settings scene); empty: Close only hides it, back to the menu under it.
    void Open(const std::string& backScene = {});
    void Close();
    bool shown() const;
    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void ToggleFullscreen();
    void ToggleVSync();
    void TogglePicture();
    // Hides this screen and shows the controls (rebinding) screen.
    void OpenControls();
    // The values as the player reads them.
    void Refresh();

    void OnCreate() override;

  private:
    std::string backScene_;
};

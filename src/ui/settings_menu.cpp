/*
 * Shows the preferences as text and changes them one press at a time. The preferences hold the
 * only copy of the values: a button method reads the current one, stores the new one and calls
 * Refresh, which rewrites the labels from what is stored. Open and Close share backScene_, which
 * decides whether closing also loads a scene. The controls screen is a separate canvas that takes
 * this one's place.
 */
#include "ui/settings_menu.hpp"

#include <utility>

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/text.hpp"
#include "platform/core/world.hpp"
#include "platform/settings/preferences.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "ui/controls_menu.hpp"
#include "ui/menu_calls.hpp"

EVAC_DESCRIBE(SettingsMenu) {
    c.field("settingsCanvas", &SettingsMenu::settingsCanvas);
    c.field("musicValue", &SettingsMenu::musicValue);
    c.field("effectsValue", &SettingsMenu::effectsValue);
    c.field("fullscreenValue", &SettingsMenu::fullscreenValue);
    c.field("vsyncValue", &SettingsMenu::vsyncValue);
    c.field("pictureValue", &SettingsMenu::pictureValue);
    c.field("controlsCanvas", &SettingsMenu::controlsCanvas);
    c.field("volumeStep", &SettingsMenu::volumeStep);
    c.field("onText", &SettingsMenu::onText);
    c.field("offText", &SettingsMenu::offText);
    c.field("percentSign", &SettingsMenu::percentSign);
    c.field("wholeText", &SettingsMenu::wholeText);
    c.field("sharpText", &SettingsMenu::sharpText);
    c.op("Open", &SettingsMenu::Open);
    c.op("Close", &SettingsMenu::Close);
    c.op("MusicDown", &SettingsMenu::MusicDown);
    c.op("MusicUp", &SettingsMenu::MusicUp);
    c.op("EffectsDown", &SettingsMenu::EffectsDown);
    c.op("EffectsUp", &SettingsMenu::EffectsUp);
    c.op("ToggleFullscreen", &SettingsMenu::ToggleFullscreen);
    c.op("ToggleVSync", &SettingsMenu::ToggleVSync);
    c.op("TogglePicture", &SettingsMenu::TogglePicture);
    c.op("OpenControls", &SettingsMenu::OpenControls);
}

namespace {
// An unset label is skipped, so a screen may leave out some of the values.
void SetText(const platform::Ref<platform::Text>& text, std::u16string value) {
    if (platform::Text* t = text.get()) t->text = std::move(value);
}
}  // namespace

void SettingsMenu::OnCreate() {
    // Only an instance whose registration succeeds is kept across scene loads.
    if (platform::OnePerWorld<SettingsMenu>::In(world()).Register(this))
        world().KeepAcrossLoads(&gameObject());
}

// Without a canvas the screen counts as not shown.
bool SettingsMenu::shown() const {
    const platform::Canvas* canvas = settingsCanvas.get();
    return canvas && canvas->shown();
}

void SettingsMenu::Open(const std::string& backScene) {
    // Overwritten on every opening, even with an empty name, so a scene asked for by an earlier
    // caller can't be loaded by this one's Close.
    backScene_ = backScene;
    // The labels are filled before the canvas appears, as the preferences may have changed since
    // it was last shown.
    Refresh();
    if (platform::Canvas* canvas = settingsCanvas.get()) canvas->Show(true);
}

void SettingsMenu::Close() {
    menus::Click(world());
    // The screen outlives the scene, so it must be hidden even when another scene is about to
    // load; otherwise it would still cover that one.
    if (platform::Canvas* canvas = settingsCanvas.get()) canvas->Show(false);
    // Taking the name out empties backScene_, so a second Close before the next Open only hides
    // the canvas.
    if (!backScene_.empty()) world().LoadScene(std::exchange(backScene_, {}));
}

void SettingsMenu::Refresh() {
    const auto& prefs = platform::Preferences::Of(world());
    // A stored 70 reads "70%"; the sign is a separate field, so the data can change it.
    auto percent = [this](int value) { return platform::Utf8ToUtf16(std::to_string(value)) + percentSign; };
    SetText(musicValue, percent(prefs.musicVolume()));
    SetText(effectsValue, percent(prefs.effectsVolume()));
    SetText(fullscreenValue, prefs.fullscreen() ? onText : offText);
    SetText(vsyncValue, prefs.vsync() ? onText : offText);
    SetText(pictureValue, prefs.sharpFill() ? sharpText : wholeText);
}

void SettingsMenu::MusicDown() {
    auto& prefs = platform::Preferences::Of(world());
    // The result isn't limited here: with a step of 10, a press at 5 passes -5 to the setter.
    // Refresh then shows the value the preferences report, not the one asked for.
    prefs.SetMusicVolume(prefs.musicVolume() - volumeStep);
    Refresh();
    menus::Click(world());
}

void SettingsMenu::MusicUp() {
    auto& prefs = platform::Preferences::Of(world());
    prefs.SetMusicVolume(prefs.musicVolume() + volumeStep);
    Refresh();
    menus::Click(world());
}

void SettingsMenu::EffectsDown() {
    auto& prefs = platform::Preferences::Of(world());
    prefs.SetEffectsVolume(prefs.effectsVolume() - volumeStep);
    Refresh();
    menus::Click(world());
}

void SettingsMenu::EffectsUp() {
    auto& prefs = platform::Preferences::Of(world());
    prefs.SetEffectsVolume(prefs.effectsVolume() + volumeStep);
    Refresh();
    menus::Click(world());
}

void SettingsMenu::ToggleFullscreen() {
    auto& prefs = platform::Preferences::Of(world());
    // The new state is derived from the stored preference and not from the label, so the two can't
    // drift apart through repeated presses.
    prefs.SetFullscreen(!prefs.fullscreen());
    Refresh();
    menus::Click(world());
}

void SettingsMenu::ToggleVSync() {
    auto& prefs = platform::Preferences::Of(world());
    prefs.SetVSync(!prefs.vsync());
    Refresh();
    menus::Click(world());
}

void SettingsMenu::TogglePicture() {
    auto& prefs = platform::Preferences::Of(world());
    prefs.SetSharpFill(!prefs.sharpFill());
    Refresh();
    menus::Click(world());
}

void SettingsMenu::OpenControls() {
    menus::Click(world());
    platform::Canvas* controls = controlsCanvas.get();
    // Checked before anything is hidden, so that a missing controls screen leaves the player on
    // the settings and not on an empty view.
    if (!controls) {
        platform::Log::Error("SettingsMenu on '" + gameObject().path() + "': no controlsCanvas");
        return;
    }
    // Hidden directly and not through Close, which would load backScene_ and leave the menu; the
    // name stays stored for a later Close.
    if (platform::Canvas* canvas = settingsCanvas.get()) canvas->Show(false);
    // The ControlsMenu is looked up on the canvas's own object and opened before the canvas is
    // shown. If there is none, the canvas still appears.
    if (auto* menu = controls->GetComponent<ControlsMenu>()) menu->Open();
    controls->Show(true);
}

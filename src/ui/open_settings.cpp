/*
 * Connects a button, or the start of a scene, to the settings screen registered for the world.
 */
#include "ui/open_settings.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/button.hpp"
#include "ui/menu_calls.hpp"
#include "ui/settings_menu.hpp"

EVAC_DESCRIBE(OpenSettings) {
    c.field("atStart", &OpenSettings::atStart);
    c.field("backScene", &OpenSettings::backScene);
    c.op("Open", &OpenSettings::Open);
}

void OpenSettings::OnStart() {
    if (auto* button = GetComponent<platform::Button>()) button->clicked.Subscribe(this, [this] { Open(); });
    if (atStart) Open();
}

void OpenSettings::Open() {
    // Registered() is used because it can answer null, which lets a missing screen be reported;
    // Of() would hand back a default one with no canvas to show.
    SettingsMenu* menu = SettingsMenu::Registered(world());
    if (!menu) {
        platform::Log::Error("OpenSettings on '" + gameObject().path() +
                             "': no settings screen (SettingsMenu)");
        return;
    }
    // Opening at scene start is not a press, so it makes no click.
    if (!atStart) menus::Click(world());
    menu->Open(backScene);
}

/*
 * Turns the P key, an Escape the interface has not taken, or a loss of focus into a call on the
 * pause menu. The menu's class and both operations are looked up by name, so this code does not
 * depend on its type.
 */
#include "ui/desktop_habits.hpp"

#include "platform/core/describe.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/menu_calls.hpp"

EVAC_DESCRIBE(DesktopHabits) {
    c.field("pauseMenuClass", &DesktopHabits::pauseMenuClass);
    c.field("pauseOperation", &DesktopHabits::pauseOperation);
    c.field("resumeOperation", &DesktopHabits::resumeOperation);
}

void DesktopHabits::OnCreate() {
    // Only the instance that registers successfully is kept across scene loads.
    if (platform::OnePerWorld<DesktopHabits>::In(world()).Register(this))
        world().KeepAcrossLoads(&gameObject());
}

void DesktopHabits::OnFrame() {
    platform::World& w = world();
    const platform::Input& input = platform::Input::Of(w);
    const bool escape = input.GetKeyDown(platform::Key::escape) && !platform::UiSystem::Of(w).escapeTaken();
    const bool key = input.GetKeyDown(platform::Key::p);
    if (!key && !escape && !input.focusLost()) return;
    platform::Component* menu = menus::FindNamed(w, pauseMenuClass);
    // Without an active pause menu, as in a scene that has none, the press is ignored.
    if (!menu || !menu->isActiveAndEnabled()) return;
    // Already paused: the pause key is a switch (Escape is the menu's own Continue already).
    if (w.time().timeScale == 0.0f) {
        if (key) menu->CallOperation(resumeOperation);
        return;
    }
    menu->CallOperation(pauseOperation);
}

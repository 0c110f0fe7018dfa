/*
 * Turns the story screen's two answers into scene loads, "Levels" for yes and "MainMenu" for no,
 * each after a menu click.
 */
#include "ui/story_menu.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "ui/menu_calls.hpp"

EVAC_DESCRIBE(StoryMenu) {
    c.base<BaseMenu>();
    c.op("PressYes", &StoryMenu::PressYes);
    c.op("PressNo", &StoryMenu::PressNo);
}

void StoryMenu::PressYes() {
    menus::Click(world());
    world().LoadScene("Levels");
}

void StoryMenu::PressNo() {
    menus::Click(world());
    world().LoadScene("MainMenu");
}

#include "ui/menu_calls.hpp"

#include <vector>

#include "platform/core/game_object.hpp"

namespace menus {

platform::Component* FindNamed(platform::World& world, std::string_view className) {
    std::vector<platform::Component*> all;
    world.FindObjectsOfType<platform::Component>(all, true);
    for (platform::Component* c : all)
        if (c->alive() && c->className() == className) return c;
    return nullptr;
}

namespace {
void CallSound(platform::World& world, std::string_view operation, const platform::OpArg& arg = {}) {
    if (platform::Component* sound = FindNamed(world, "MenuSoundManager"))
        sound->CallOperation(operation, arg);
}
}  // namespace

// The sound manager plays the clip held in the field named by the argument.
void Click(platform::World& world) {
    CallSound(world, "PlayClip", std::string("menuSound"));
}
void PlayTheme(platform::World& world) {
    CallSound(world, "PlayMusic", std::string("themeSound"));
}
void StopMusic(platform::World& world) {
    CallSound(world, "StopMusic");
}

void HideBanner(platform::World& world) {
    if (platform::Component* ads = FindNamed(world, "advertController")) ads->CallOperation("HideBanner");
}

}  // namespace menus

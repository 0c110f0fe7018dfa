/*
 * Passes the menus' sound and banner requests on to the sound manager and the advert controller,
 * and finds components by class name at run time.
 */
#include "ui/menu_calls.hpp"

#include <vector>

#include "ads/advert_controller.hpp"
#include "audio/menu_sound_manager.hpp"
#include "platform/core/game_object.hpp"

namespace menus {

platform::Component* FindNamed(platform::World& world, std::string_view className) {
    std::vector<platform::Component*> all;
    world.FindObjectsOfType<platform::Component>(all, true);
    // The whole name must match; a component that is no longer alive is passed over even when its
    // name fits.
    for (platform::Component* c : all)
        if (c->alive() && c->className() == className) return c;
    return nullptr;
}

void Click(platform::World& world) {
    MenuSoundManager::Of(world).PlayClick();
}
void PlayTheme(platform::World& world) {
    MenuSoundManager::Of(world).PlayTheme();
}
void StopMusic(platform::World& world) {
    MenuSoundManager::Of(world).StopMusic();
}

void HideBanner(platform::World& world) {
    AdvertController::HideBanner(world);
}

}  // namespace menus

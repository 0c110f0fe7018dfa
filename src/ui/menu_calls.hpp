#pragma once
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

// What the menus ask of the sound managers and the advertising controller, and the lookups by type that a
// scene may not satisfy.
namespace menus {

// The first live component of that class anywhere (persistent objects included), or null.
platform::Component* FindNamed(platform::World& world, std::string_view className);

// MenuSoundManager: the menu click, the theme on the menu music source, and stopping that source.
// Nothing is heard when the run has no menu sound manager.
void Click(platform::World& world);
void PlayTheme(platform::World& world);
void StopMusic(platform::World& world);

// AdvertController.HideBanner(); nothing when no banner is up.
void HideBanner(platform::World& world);

// The first active T in the scene; null, with the error line "WHO: no T in the scene", when there is none.
template <class T>
T* FindOrReport(const platform::Component& who, std::string_view what) {
    T* found = who.world().FindObjectOfType<T>(true);
    if (!found)
        platform::Log::Error(std::string(who.className()) + " on '" + who.gameObject().path() + "': no " +
                             std::string(what) + " in the scene");
    return found;
}

}  // namespace menus

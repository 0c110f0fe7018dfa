#pragma once
#include <string_view>

#include "platform/core/operation.hpp"

namespace platform {
class Component;
class GameObject;
class World;
class AudioClip;
}  // namespace platform

// Classes owned by other parts of the game (screen effects, advertisements, menus outside the level) are
// reached by their class name and operation names, the way buttons and animation events authored in data
// reach them. A class that is not in the scene is simply not called, and nothing is logged.
namespace game {

// The first live component of that class on the object, or null.
platform::Component* ComponentNamed(const platform::GameObject& object, std::string_view className);
// The first live component of that class in the scene (inactive objects included), or null.
platform::Component* FindComponentNamed(const platform::World& world, std::string_view className);
// Calls the operation on the first component of that class in the scene; false when there is none.
bool CallNamed(const platform::World& world, std::string_view className, std::string_view operation,
               const platform::OpArg& arg = {});

// The level's effect sounds go out as one-shots through the audio source on the level controller's
// object; without a level controller or a source, nothing is heard.
void PlayLevelSound(const platform::AudioClip* clip);

}  // namespace game

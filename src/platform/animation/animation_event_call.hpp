#pragma once
#include <string_view>

namespace platform {

class GameObject;
struct AnimationEvent;

// Calls the event's operation, with its argument, on every component of `object` whose class has an
// operation of that name (a timed routine is started). When none has it, logs one error line naming
// the operation, the clip and the object.
void CallAnimationEvent(GameObject& object, const AnimationEvent& event, std::string_view clipName);

}  // namespace platform

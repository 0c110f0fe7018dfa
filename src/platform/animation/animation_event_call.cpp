/*
 * Delivers a clip's event to an object's components by looking the operation up by name in each
 * component's class info. Every component that has the operation receives the call, not just the
 * first.
 */
#include "platform/animation/animation_event_call.hpp"

#include <string>

#include "platform/animation/animation_clip.hpp"
#include "platform/core/class_info.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace platform {

void CallAnimationEvent(GameObject& object, const AnimationEvent& event, std::string_view clipName) {
    bool handled = false;
    // By index and up to the count at the start: an operation may add components.
    const std::size_t n = object.components().size();
    for (std::size_t i = 0; i < n; ++i) {
        Component& c = *object.components()[i];
        // Tested on each turn, because an operation called earlier in the loop may have ended a
        // later component.
        if (!c.alive() || !c.classInfo()) continue;
        const OperationInfo* op = c.classInfo()->FindOperation(event.operation);
        if (!op) continue;
        // Set once the operation is found, so the error below reports a missing operation, not one
        // that failed.
        handled = true;
        if (op->isRoutine()) {
            c.StartRoutine(event.operation, event.argument);
        } else {
            op->call(c, event.argument);
        }
    }
    if (!handled)
        Log::Error("animation event '" + event.operation + "' of clip '" + std::string(clipName) +
                   "': no component of '" + object.path() + "' has this operation");
}

}  // namespace platform

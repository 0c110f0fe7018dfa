/*
 * Makes the button on the same object call the "Pause" operation of a PopUpMenu, which is found by
 * class name at start; if either is missing it logs which one and subscribes nothing.
 */
#include "player/assign_event.hpp"

#include <vector>

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"

EVAC_DESCRIBE(AssignEvent) {}

void AssignEvent::OnStart() {
    std::vector<platform::Component*> all;
    world().FindObjectsOfType<platform::Component>(all, true);
    for (platform::Component* c : all)
        if (c->className() == "PopUpMenu") {
            popUpMenu_ = c;
            break;
        }
    platform::Button* button = GetComponent<platform::Button>();
    if (!popUpMenu_ || !button) {
        platform::Log::Info("AssignEvent on '" + gameObject().path() + "' found no " +
                            (button ? "PopUpMenu in the scene" : "button on its object"));
        return;
    }
    // The menu is tested again at each click, as it may be gone by then.
    button->clicked.Subscribe(this, [this] {
        if (popUpMenu_) popUpMenu_->CallOperation("Pause");
    });
}

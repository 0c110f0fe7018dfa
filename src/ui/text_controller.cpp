/*
 * Exposes one operation that deactivates the component's own game object, by name.
 */
#include "ui/text_controller.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"

EVAC_DESCRIBE(TextController) {
    c.op("DisableObject", &TextController::DisableObject);
}

void TextController::DisableObject() {
    gameObject().SetActive(false);
}

/*
 * Ties the canvas's active life to its world's interface system: activation registers it,
 * deactivation takes it out again, and the described fields name what data can set.
 */
#include "platform/ui/canvas.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {

void Canvas::OnActivate() {
    UiSystem& ui = UiSystem::Of(world());
    ui.Register(this);
    // World-space canvases are not reported as shown, and without tracing the call is skipped.
    if (renderMode == CanvasRenderMode::screen && world().trace().enabled()) ui.NoteShown(this);
}
void Canvas::OnDeactivate() {
    UiSystem::Of(world()).Unregister(this);
}

EVAC_DESCRIBE(Canvas) {
    c.field("sortOrder", &Canvas::sortOrder);
    c.field("referenceResolution", &Canvas::referenceResolution);
    c.field("fit", &Canvas::fit);
    c.field("renderMode", &Canvas::renderMode);
    c.field("worldScale", &Canvas::worldScale);
    c.field("navigation", &Canvas::navigation);
    c.field("firstSelected", &Canvas::firstSelected);
    c.field("cancelButton", &Canvas::cancelButton);
    c.field("focusSprite", &Canvas::focusSprite);
    c.field("screenName", &Canvas::screenName);
}

}  // namespace platform

#include "platform/ui/canvas.hpp"

#include "platform/core/describe.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {

void Canvas::OnActivate() {
    UiSystem::Of(world()).Register(this);
}
void Canvas::OnDeactivate() {
    UiSystem::Of(world()).Unregister(this);
}

EVAC_DESCRIBE(Canvas) {
    c.field("sortOrder", &Canvas::sortOrder);
    c.field("referenceResolution", &Canvas::referenceResolution);
    c.field("fit", &Canvas::fit);
}

}  // namespace platform

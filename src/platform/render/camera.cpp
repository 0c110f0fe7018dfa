/*
 * Registers a camera with its world's render system on creation, reports its destruction there,
 * and answers aspect and point conversions from a View built afresh on each call, so they follow
 * the current transform and output size.
 */
#include "platform/render/camera.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"

namespace platform {

EVAC_DESCRIBE(Camera) {
    c.field("orthographicSize", &Camera::orthographicSize).range(0.01, 10000.0);
    c.field("backgroundColor", &Camera::backgroundColor);
}

Camera::~Camera() {
    if (system_) system_->Forget(*this);
}

void Camera::OnCreate() {
    RenderSystem::Of(world()).Track(*this);
}

Camera* Camera::main(World& world) {
    return RenderSystem::Of(world).mainCamera();
}

View Camera::view() const {
    View v;
    if (attached()) v.center = transform().position().xy();
    // Zero, negative and NaN sizes become 1e-4, so the View has a positive height.
    v.orthographicSize = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    // Unattached, or without a render system, the View keeps its default output size.
    if (RenderSystem* s = attached() ? world().system<RenderSystem>() : nullptr) {
        v.width = s->outputWidth();
        v.height = s->outputHeight();
    }
    return v;
}

float Camera::aspect() const {
    const View v = view();
    return v.width / static_cast<float>(v.height);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return view().ScreenToWorld(screen);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return view().WorldToScreen(world);
}

}  // namespace platform

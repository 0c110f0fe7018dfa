// Placeholder; the render back ends replace this file.
#include "platform/render/render_system.hpp"

#include "platform/core/world.hpp"

namespace platform {

RenderSystem& RenderSystem::Of(World& world) {
    if (auto* s = world.system<RenderSystem>()) return *s;
    return *world.AddSystem(std::make_unique<RenderSystem>());
}

}  // namespace platform

/*
 * Calls each system's Of(world) once and drops the result, so the order of the calls below is the
 * order in which the systems come into the world.
 */
#include "platform/app/standard_systems.hpp"

#include "platform/ads/ads_system.hpp"
#include "platform/animation/animation_system.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {

void InstallStandardSystems(World& world) {
    Input::Of(world);
    AdsSystem::Of(world);
    PhysicsWorld::Of(world);
    AnimationSystem::Of(world);
    AudioSystem::Of(world);
    UiSystem::Of(world);
    RenderSystem::Of(world);
}

}  // namespace platform

/*
 * Gathers three tagged layers once at start, then moves them each frame by how far the camera
 * moved since the last one. lastCamPos links the frames: OnStart seeds it and OnFrame renews it
 * after the layers have moved. Objects tagged after the start are not picked up.
 */
#include "camera/parallax_controller.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"

EVAC_DESCRIBE(ParallaxController) {
    using P = ParallaxController;
    c.field("cloudLayerSpeedModifier", &P::cloudLayerSpeedModifier);
    c.field("nearHillLayerSpeedModifier", &P::nearHillLayerSpeedModifier);
    c.field("farHillLayerSpeedModifier", &P::farHillLayerSpeedModifier);
    c.field("myCamera", &P::myCamera);
}

namespace {
void Collect(platform::World& world, std::string_view tag,
             std::vector<platform::Ref<platform::GameObject>>& out) {
    std::vector<platform::GameObject*> found;
    world.FindAllWithTag(tag, found);
    // Replaces the old contents and turns the raw pointers into references, which can be tested
    // for empty later.
    out.assign(found.begin(), found.end());
}
}  // namespace

void ParallaxController::OnStart() {
    Collect(world(), "CloudLayer", clouds);
    Collect(world(), "NearLayer", nearHills);
    Collect(world(), "FarLayer", farHills);
    if (!myCamera) myCamera = platform::Camera::main(world());
    // Seeded here so that the first frame measures real movement and not the distance from the
    // origin.
    if (myCamera) lastCamPos = myCamera->transform().position();
}

void ParallaxController::OnFrame() {
    if (!myCamera) return;
    const platform::Vec3 c = myCamera->transform().position();
    const float xPosDiff = lastCamPos.x - c.x;
    const float yPosDiff = lastCamPos.y - c.y;
    adjustParallaxPositionsForArray(clouds, cloudLayerSpeedModifier, xPosDiff, yPosDiff);
    adjustParallaxPositionsForArray(nearHills, nearHillLayerSpeedModifier, xPosDiff, yPosDiff);
    adjustParallaxPositionsForArray(farHills, farHillLayerSpeedModifier, xPosDiff, yPosDiff);
    lastCamPos = myCamera->transform().position();
}

void ParallaxController::adjustParallaxPositionsForArray(
    const std::vector<platform::Ref<platform::GameObject>>& layerArray, float layerSpeedModifier,
    float xPosDiff, float yPosDiff) {
    for (const auto& layer : layerArray) {
        if (!layer) continue;
        platform::Transform& t = layer->transform();
        const platform::Vec3 p = t.position();
        // If the camera goes from (10, 3) to (12, 4), the diffs are -2 and -1. A modifier of 0.5
        // shifts the layer 1 left, -1 shifts it 2 right, and y rises by 1 either way.
        t.setPosition({p.x + layerSpeedModifier * xPosDiff, p.y - yPosDiff, p.z});
    }
}

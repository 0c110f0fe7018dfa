/*
 * Shows the supply plane for one timed pass. Fly places it, starts its motion and schedules Land,
 * which hides the picture and stops the motion.
 */
#include "pickups/plane_pass.hpp"

#include "game/airborne_motion.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/sprite_renderer.hpp"

EVAC_DESCRIBE(PlanePass) {
    c.field("startOffset", &PlanePass::startOffset).field("flightSeconds", &PlanePass::flightSeconds);
    c.field("render", &PlanePass::render).field("motion", &PlanePass::motion);
    c.op("Land", &PlanePass::Land);
}

void PlanePass::OnStart() {
    // Hidden until the first pass, unless its motion is already under way.
    if (!motion || !motion->moving) Land();
}

void PlanePass::Fly(platform::Vec3 soldier) {
    transform().setPosition(soldier + startOffset);
    if (auto* r = render.get()) r->setEnabled(true);
    if (auto* m = motion.get()) m->StartMoving();
    // Without this, a pass begun at second 0 and repeated at second 6 with flightSeconds 10 would
    // end at 10 instead of 16.
    CancelInvoke("Land");
    Invoke("Land", flightSeconds);
}

void PlanePass::Land() {
    if (auto* r = render.get()) r->setEnabled(false);
    if (auto* m = motion.get()) m->StopMoving();
}

/*
 * Breaks a floor in two stages. The soldier's first step plays blockHit and schedules BlowUp by
 * name; BlowUp then swaps the visible parts, turns off the collider and plays blockSmash.
 */
#include "combat/trap_controller.hpp"

#include "game/resources_controller.hpp"
#include "game/soldier.hpp"
#include "game/sound_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/capsule_collider_2d.hpp"

EVAC_DESCRIBE(TrapController) {
    using T = TrapController;
    c.field("effect", &T::effect).field("block", &T::block).field("grating", &T::grating);
    c.field("ownCollider", &T::ownCollider).field("timeToBreak", &T::timeToBreak);
    c.op("BlowUp", &T::BlowUp);
}

void TrapController::OnTriggerEnter(platform::Collider& other) {
    if (worked || !other.gameObject().GetComponent<Soldier>()) return;
    SoundManager::Of(world()).PlayOneShot(ResourcesController::Of(world()).blockHit);
    Invoke("BlowUp", timeToBreak);
    // Blocks later entries, so stepping off and on again neither repeats the sound nor schedules a
    // second break.
    worked = true;
}

void TrapController::BlowUp() {
    // Each reference is tested by itself, so a trap with no effect or grating still breaks with
    // the parts it has.
    if (platform::GameObject* shown = effect.get()) shown->SetActive(true);
    if (platform::GameObject* solid = block.get()) solid->SetActive(false);
    if (platform::GameObject* grate = grating.get()) grate->SetActive(false);
    if (auto* collider = ownCollider.get()) collider->setEnabled(false);
    SoundManager::Of(world()).PlayOneShot(ResourcesController::Of(world()).blockSmash);
}

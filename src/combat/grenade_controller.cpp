/*
 * Runs a grenade from activation to blast. OnActivate clears the state and schedules two calls by
 * name, ResetDelay to change the layer and BlowUp as the fuse. Damage takes a shortcut to the same
 * BlowUp, so both paths meet at the blown_ check and one activation gives one blast.
 */
#include "combat/grenade_controller.hpp"

#include <string>

#include "game/resources_controller.hpp"
#include "game/sound_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"

EVAC_DESCRIBE(GrenadeController) {
    using G = GrenadeController;
    c.base<BaseExplosives>();
    c.field("blowTime", &G::blowTime).field("delayTime", &G::delayTime).field("ownCollider", &G::ownCollider);
    c.field("layerActive", &G::layerActive).layer().field("layerInactive", &G::layerInactive).layer();
    c.op("BlowUp", &G::BlowUp);
    c.op("ResetDelay", &G::ResetDelay);
}

namespace {

// Physics layers are 0..31; another number in the data keeps the object where it is, with an error line.
void MoveToLayer(platform::GameObject& object, int layer, const char* field) {
    if (layer < 0 || layer > 31) {
        platform::Log::Error("GrenadeController on '" + object.path() + "': " + field + " " +
                             std::to_string(layer) + " is not a physics layer (0..31)");
        return;
    }
    object.setLayer(layer);
}

}  // namespace

void GrenadeController::OnActivate() {
    // Both flags start afresh with each activation; left set, they would make a reused grenade
    // ignore damage and its own fuse.
    worked = false;
    blown_ = false;
    MoveToLayer(gameObject(), layerInactive, "LayerDeactive");
    Invoke("BlowUp", blowTime);
    Invoke("ResetDelay", delayTime);
}

void GrenadeController::ResetDelay() {
    MoveToLayer(gameObject(), layerActive, "LayerActive");
}

void GrenadeController::OnCollisionEnter(const platform::Collision& collision) {
    if (!collision.collider || !collision.collider->gameObject().CompareTag("Ground")) return;
    SoundManager::Of(world()).PlayGrenadeImpact();
}

void GrenadeController::TakeDamage(int /*damage*/, platform::Vec2 /*velocity*/, platform::Vec2 /*pos*/) {
    if (worked) return;
    // Set before the blast, so damage that arrives while BlowUp runs returns at the check above.
    worked = true;
    BlowUp();
    // Drops the pending fuse and also a pending ResetDelay.
    CancelInvoke();
}

void GrenadeController::BlowUp() {
    if (blown_) return;
    blown_ = true;
    // The fuse path comes here without TakeDamage, so it has to mark the grenade itself.
    worked = true;
    BaseExplosives::BlowUp();
}

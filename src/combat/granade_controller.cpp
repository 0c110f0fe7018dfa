/*
 * Runs a grenade from activation to a single blast. OnActivate clears the state left by an earlier
 * use, puts the object on its first layer and starts two timers, one for the blast and one for the
 * move to LayerActive. Damage can bring the blast forward. Both routes meet in BlowUp, where
 * blown_ lets only the first one through.
 */
#include "combat/granade_controller.hpp"

#include <string>

#include "audio/sound_manager.hpp"
#include "game/resources_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"

EVAC_DESCRIBE(GranadeController) {
    using G = GranadeController;
    c.base<BaseExplosives>();
    c.field("_blowTime", &G::_blowTime).field("_delayTime", &G::_delayTime).field("_col", &G::_col);
    c.field("LayerActive", &G::LayerActive).layer().field("LayerDeactive", &G::LayerDeactive).layer();
    c.op("BlowUp", &G::BlowUp);
    c.op("ResetDelay", &G::ResetDelay);
}

namespace {

// Physics layers are 0..31; another number in the data keeps the object where it is, with an error line.
void MoveToLayer(platform::GameObject& object, int layer, const char* field) {
    if (layer < 0 || layer > 31) {
        platform::Log::Error("GranadeController on '" + object.path() + "': " + field + " " +
                             std::to_string(layer) + " is not a physics layer (0..31)");
        return;
    }
    object.setLayer(layer);
}

}  // namespace

void GranadeController::OnActivate() {
    worked = false;
    blown_ = false;
    MoveToLayer(gameObject(), LayerDeactive, "LayerDeactive");
    Invoke("BlowUp", _blowTime);
    Invoke("ResetDelay", _delayTime);
}

void GranadeController::ResetDelay() {
    MoveToLayer(gameObject(), LayerActive, "LayerActive");
}

void GranadeController::OnCollisionEnter(const platform::Collision& collision) {
    // The collider can be absent, so it is tested before its tag is read; only contacts with the
    // ground make the sound.
    if (!collision.collider || !collision.collider->gameObject().CompareTag("Ground")) return;
    SoundManager::Instance().PlayGranadeImpact();
}

void GranadeController::TakeDamage(int /*damage*/, platform::Vec2 /*velocity*/, platform::Vec2 /*pos*/) {
    if (worked) return;
    // Set before the blast, so damage that reaches this grenade during its own explosion is
    // ignored.
    worked = true;
    BlowUp();
    // Drops the timers still pending, the fuse and the layer change, once the blast has happened
    // early.
    CancelInvoke();
}

void GranadeController::BlowUp() {
    // Tests blown_ rather than worked, because TakeDamage has already set worked when it calls
    // here and the blast would otherwise be skipped.
    if (blown_) return;
    blown_ = true;
    // Needed when the fuse ends first: it makes TakeDamage ignore hits that come after the blast.
    worked = true;
    BaseExplosives::BlowUp();
}

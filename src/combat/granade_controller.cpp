#include "combat/granade_controller.hpp"

#include "combat/level_sound.hpp"
#include "game/resources_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"

EVAC_DESCRIBE(GranadeController) {
    using G = GranadeController;
    c.base<BaseExplosives>();
    c.field("_blowTime", &G::_blowTime).field("_delayTime", &G::_delayTime).field("_col", &G::_col);
    c.field("LayerActive", &G::LayerActive).field("LayerDeactive", &G::LayerDeactive);
    c.op("BlowUp", &G::BlowUp);
    c.op("ResetDelay", &G::ResetDelay);
}

void GranadeController::OnActivate() {
    worked = false;
    blown_ = false;
    gameObject().setLayer(LayerDeactive);
    Invoke("BlowUp", _blowTime);
    Invoke("ResetDelay", _delayTime);
}

void GranadeController::ResetDelay() {
    gameObject().setLayer(LayerActive);
}

void GranadeController::OnCollisionEnter(const platform::Collision& collision) {
    if (!collision.collider || !collision.collider->gameObject().CompareTag("Ground")) return;
    platform::AudioSource* source = LevelEffectSource();
    if (!source || source->isPlaying()) return;
    const float volume = world().random().Range(0.3f, 0.7f);
    source->PlayOneShot(ResourcesController::_Instance().GranadeImpact, volume);
}

void GranadeController::TakeDamage(int /*damage*/, platform::Vec2 /*velocity*/, platform::Vec2 /*pos*/) {
    if (worked) return;
    worked = true;
    BlowUp();
    CancelInvoke();
}

void GranadeController::BlowUp() {
    if (blown_) return;
    blown_ = true;
    worked = true;
    BaseExplosives::BlowUp();
}

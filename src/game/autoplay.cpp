#include "game/autoplay.hpp"

#include <cmath>
#include <vector>

#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/base_zombie_controller.hpp"

EVAC_DESCRIBE(Autoplay) {
    c.field("fireRange", &Autoplay::fireRange);
    c.field("sameFloorHeight", &Autoplay::sameFloorHeight);
    c.field("stuckSeconds", &Autoplay::stuckSeconds);
}

namespace {
// On screen: some sprite of the object is drawn inside the camera's view.
bool OnScreen(const platform::GameObject& object) {
    std::vector<platform::SpriteRenderer*> sprites;
    object.GetComponentsInChildren(sprites);
    for (auto* s : sprites)
        if (s->isVisible()) return true;
    return false;
}
}  // namespace

void Autoplay::Hold(const char* key, bool down) {
    bool* state = nullptr;
    const std::string_view k(key);
    if (k == "right") state = &holdingRight_;
    if (k == "left") state = &holdingLeft_;
    if (k == "lctrl") state = &holdingFire_;
    if (k == "space") state = &holdingJump_;
    if (!state || *state == down) return;
    *state = down;
    platform::Input::Of(world()).SetKey(*platform::KeyFromName(k), down);
}

void Autoplay::OnFrame() {
    if (!soldier_) soldier_ = world().FindObjectOfType<MyPlayerController>();
    MyPlayerController* soldier = soldier_.get();
    if (const SceneController* level = SceneController::instance.registered())
        if (level->winShown || level->failureShown) finished_ = true;
    if (soldier && soldier->InHelicopter) finished_ = true;
    if (soldier && soldier->dead) {
        deadFor_ += world().time().deltaTime;
        // Long enough for the failure screen to come up.
        if (deadFor_ > 4.0f) finished_ = true;
    }
    if (!soldier || soldier->dead) {
        Hold("right", false);
        Hold("left", false);
        Hold("lctrl", false);
        Hold("space", false);
        return;
    }
    const platform::Vec3 me = soldier->transform().position();
    const bool facingRight = soldier->transform().localScale().x > 0.0f;

    // The nearest zombie in view that still stands; one on the soldier's floor comes first.
    zombies_.clear();
    world().FindObjectsOfType(zombies_);
    const BaseZombieController* target = nullptr;
    const BaseZombieController* seen = nullptr;
    float best = 1e9f;
    float bestSeen = 1e9f;
    for (auto* z : zombies_) {
        if (z->Health() <= 0 || !OnScreen(z->gameObject())) continue;
        const platform::Vec3 p = z->transform().position();
        const float d = std::fabs(p.x - me.x);
        if (d < bestSeen) {
            bestSeen = d;
            seen = z;
        }
        if (std::fabs(p.y - me.y) <= sameFloorHeight && d < best) {
            best = d;
            target = z;
        }
    }

    if (holdingJump_) Hold("space", false);  // a jump is a tap
    const BaseZombieController* watch = target ? target : seen;
    if (!watch) {
        // Nothing in view: hold the ground and let them come.
        Hold("right", false);
        Hold("left", false);
        Hold("lctrl", false);
        stuckFor_ = 0.0f;
        lastX_ = me.x;
        return;
    }
    const bool zombieRight = watch->transform().position().x > me.x;
    // Turn towards it with a short step, then stand; shoot the ones on his floor within range.
    const bool turn = zombieRight != facingRight;
    Hold("right", turn && zombieRight);
    Hold("left", turn && !zombieRight);
    Hold("lctrl", !turn && target && best < fireRange);
    // A step that gets nowhere means a wall in the way: jump it.
    const float dt = world().time().deltaTime;
    stuckFor_ = turn && std::fabs(me.x - lastX_) < 0.002f ? stuckFor_ + dt : 0.0f;
    if (stuckFor_ > stuckSeconds) {
        Hold("space", true);
        stuckFor_ = 0.0f;
    }
    lastX_ = me.x;
}

#include "game/autoplay.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/base_explosives.hpp"
#include "combat/dead_end_controller.hpp"
#include "combat/mine_controller.hpp"
#include "combat/trap_controller.hpp"
#include "game/helicopter_controller.hpp"
#include "game/scene_controller.hpp"
#include "pickups/collectible_controller.hpp"
#include "pickups/loot_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/base_zombie_controller.hpp"

EVAC_DESCRIBE(Autoplay) {
    c.field("fireRange", &Autoplay::fireRange);
    c.field("sameFloorHeight", &Autoplay::sameFloorHeight);
    c.field("stuckSeconds", &Autoplay::stuckSeconds);
    c.field("ledgeReach", &Autoplay::ledgeReach);
    c.field("lowHealth", &Autoplay::lowHealth);
    c.field("standOff", &Autoplay::standOff);
    c.field("patience", &Autoplay::patience);
    c.field("jumpLead", &Autoplay::jumpLead);
    c.field("jumpLeadWide", &Autoplay::jumpLeadWide);
    c.field("jumpSpan", &Autoplay::jumpSpan);
    c.field("hazardHalfWidth", &Autoplay::hazardHalfWidth);
    c.field("trapHalfWidth", &Autoplay::trapHalfWidth);
    c.field("blastSafe", &Autoplay::blastSafe);
    c.field("blastClear", &Autoplay::blastClear);
    c.field("stepDown", &Autoplay::stepDown);
    c.field("backOff", &Autoplay::backOff);
    c.field("clearBehind", &Autoplay::clearBehind);
    c.field("retreatSeconds", &Autoplay::retreatSeconds);
    c.field("retreatRest", &Autoplay::retreatRest);
    c.field("behindReach", &Autoplay::behindReach);
    c.field("lonely", &Autoplay::lonely);
    c.field("climbReach", &Autoplay::climbReach);
    c.field("climbSeconds", &Autoplay::climbSeconds);
    c.field("searchSeconds", &Autoplay::searchSeconds);
    c.field("crowd", &Autoplay::crowd);
    c.field("calmSeconds", &Autoplay::calmSeconds);
    c.field("dryMemory", &Autoplay::dryMemory);
    c.field("switchGap", &Autoplay::switchGap);
    c.field("breakHurt", &Autoplay::breakHurt);
    c.field("hurtFade", &Autoplay::hurtFade);
    c.field("breakSeconds", &Autoplay::breakSeconds);
    c.field("breakRest", &Autoplay::breakRest);
}

namespace {
constexpr const char* kClearOfBlast = "clear_of_blast";
constexpr const char* kAwayFromBlast = "away_from_blast";
constexpr const char* kDropHurt = "drop_hurt";

// On screen: some sprite of the object is drawn inside the camera's view.
bool OnScreen(const platform::GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    if (const auto* s = object.GetComponent<platform::SpriteRenderer>(); s && s->enabled() && s->isVisible())
        return true;
    for (const platform::GameObject* child : object.transform().children())
        if (OnScreen(*child)) return true;
    return false;
}

template <class T>
T* TaggedShown(const platform::World& world, const char* tag) {
    platform::GameObject* o = world.FindWithTag(tag);
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

void Autoplay::Hold(platform::Key key, bool down) {
    holding_[Slot(key)] = down;
}

void Autoplay::Flush() {
    // The keys change once a frame, as the frame's decision ends: a key let go and taken again within
    // one decision stays held instead of flickering unseen.
    const float dt = world().time().deltaTime;
    // The trigger is pulled afresh now and then: a hurt soldier lets go of it.
    bool& fire = holding_[Slot(platform::Key::lctrl)];
    firingFor_ = fire && sent_[Slot(platform::Key::lctrl)] ? firingFor_ + dt : 0.0f;
    if (fire && firingFor_ > 0.5f) {
        firingFor_ = 0.0f;
        fire = false;
    }
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (sent_[i] == holding_[i]) continue;
        sent_[i] = holding_[i];
        platform::Input::Of(world()).SetKey(kKeys[i], holding_[i]);
    }
}

void Autoplay::Release() {
    for (const platform::Key key : kKeys)
        Hold(key, false);
}

void Autoplay::FindLevel() {
    const SceneController* level = SceneController::instance.registered();
    if (level == levelSeen_ && soldier_) return;
    levelSeen_ = level;
    soldier_ = world().FindObjectOfType<MyPlayerController>();
    killCounter_ = TaggedShown<platform::Text>(world(), "KillZombieText");
    sampleCounter_ = TaggedShown<platform::Text>(world(), "SampleText");
    healthBar_ = TaggedShown<platform::Image>(world(), "Health");
    arrow_ = world().FindWithTag("Arrow");
    helicopter_ = world().FindWithTag("Helicopter");
    deadFor_ = 0.0f;
    crossing_ = 0;
    // The level's gaps and hazards, as drawn: a pit's dark inside reaches up to the floors' tops.
    hazards_.clear();
    leavingStep_ = nullptr;
    std::vector<platform::SpriteRenderer*> pictures;
    world().FindObjectsOfType(pictures);
    for (const platform::SpriteRenderer* r : pictures) {
        const std::string& name = r->gameObject().name();
        if (name.rfind("kit_", 0) != 0 || name.find("_pit") == std::string::npos) continue;
        const platform::Vec2 size = r->drawnSize();
        const platform::Vec3 at = r->transform().position();
        hazards_.push_back({&r->gameObject(), at.y + size.y * 0.5f, size.x * 0.5f});
    }
    // One-way steps, as drawn: the deck's picture spans the step; its top is the picture's top.
    steps_.clear();
    for (const platform::SpriteRenderer* r : pictures) {
        const platform::Transform* parent = r->transform().parent();
        if (r->gameObject().name() != "Deck" || !parent) continue;
        const std::string& owner = parent->gameObject().name();
        if (owner.rfind("kit_", 0) != 0 || owner.find("_platform") == std::string::npos) continue;
        const platform::Vec2 size = r->drawnSize();
        const platform::Vec3 at = r->transform().position();
        steps_.push_back({at.x - size.x * 0.5f, at.x + size.x * 0.5f, parent->position().y});
    }
    std::vector<TrapController*> traps;
    world().FindObjectsOfType(traps);
    for (const TrapController* t : traps)
        hazards_.push_back({&t->gameObject(), t->transform().position().y, trapHalfWidth});
    std::vector<MineController*> mines;
    world().FindObjectsOfType(mines);
    for (const MineController* m : mines)
        hazards_.push_back({&m->gameObject(), m->transform().position().y, hazardHalfWidth});
    for (const platform::SpriteRenderer* r : pictures)
        if (r->gameObject().CompareTag("Fire"))
            hazards_.push_back({&r->gameObject(), r->transform().position().y, hazardHalfWidth});
    barricades_.clear();
    std::vector<DeadEndController*> barricades;
    world().FindObjectsOfType(barricades);
    for (DeadEndController* b : barricades)
        barricades_.emplace_back(b);
    explosives_.clear();
    std::vector<BaseExplosives*> explosives;
    world().FindObjectsOfType(explosives);
    for (BaseExplosives* e : explosives)
        if (!dynamic_cast<MineController*>(e)) explosives_.emplace_back(e);
    ammoText_ = TaggedShown<platform::Text>(world(), "AmmoText");
    ammoImage_ = TaggedShown<platform::Image>(world(), "AmmoImage");
    pistolPicture_ = world().assets().Get<platform::Sprite>("ammo_pistol");
    riflePicture_ = world().assets().Get<platform::Sprite>("ammo_rifle");
    shotgunPicture_ = world().assets().Get<platform::Sprite>("ammo_shotgun");
    for (float& d : dryFor_)
        d = 0.0f;
    for (int& n : nextOf_)
        n = -1;
    switchRest_ = 0.0f;
    hurtLately_ = breakFor_ = breakRest_ = 0.0f;
    lastHealth_ = 1.0f;
    calmFor_ = 0.0f;
    switchedFrom_ = -1;
    lastInHand_ = -1;
    listsIn_ = 0.0f;
}

template <class T>
void Autoplay::Collect(std::vector<T*>& scratch, std::vector<platform::Ref<T>>& out) {
    scratch.clear();
    world().FindObjectsOfType(scratch, true);
    out.clear();
    for (T* t : scratch)
        out.emplace_back(t);
}

void Autoplay::RefreshLists() {
    // Pooled zombies, crates and items stay in the scene while out of play, so a list taken now and then
    // holds whatever can show up; each frame looks only at those in play and on screen.
    listsIn_ -= world().time().deltaTime;
    if (listsIn_ > 0.0f) return;
    listsIn_ = 1.0f;
    Collect(zombieScratch_, zombies_);
    Collect(chuteScratch_, chutes_);
    Collect(lootScratch_, loot_);
    Collect(sampleScratch_, samples_);
}

bool Autoplay::ExplosiveTowards(platform::Vec3 me, float x) const {
    for (const auto& ref : explosives_) {
        const BaseExplosives* e = ref.get();
        if (!e || !e->isActiveAndEnabled() || !OnScreen(e->gameObject())) continue;
        const platform::Vec3 p = e->transform().position();
        if (std::fabs(p.y - me.y) > sameFloorHeight || std::fabs(p.x - me.x) > blastSafe) continue;
        // Before the zombie or just past it: once it falls, the next shot flies on into the blast.
        if ((p.x > me.x) == (x > me.x)) return true;
    }
    return false;
}

bool Autoplay::HazardAhead(platform::Vec3 me, int dir, float reach) const {
    for (const Hazard& h : hazards_) {
        const platform::GameObject* o = h.object.get();
        const float above = me.y - h.floorY;
        if (!o || !o->activeInHierarchy() || above < -0.4f || above > 1.6f) continue;
        const float near = o->transform().position().x - static_cast<float>(dir) * h.halfWidth;
        const float ahead = (near - me.x) * static_cast<float>(dir);
        if (ahead >= -h.halfWidth && ahead <= reach) return true;
    }
    return false;
}

bool Autoplay::ExplosiveNear(platform::Vec3 me, float* x) const {
    for (const auto& ref : explosives_) {
        const BaseExplosives* e = ref.get();
        if (!e || !e->isActiveAndEnabled() || !OnScreen(e->gameObject())) continue;
        const platform::Vec3 p = e->transform().position();
        // On the floor he stands on; a step up is left to the shots. A barrel's position is its foot, a
        // crate bomb's its middle, half a metre up.
        const float up = p.y - me.y;
        if (up < -0.4f || up > 0.75f || std::fabs(p.x - me.x) > blastClear) continue;
        *x = p.x;
        return true;
    }
    return false;
}

bool Autoplay::ZombieBetween(platform::Vec3 me, float x) const {
    const float low = std::min(me.x, x) - 0.5f, high = std::max(me.x, x) + 0.5f;
    for (const auto& ref : zombies_) {
        const BaseZombieController* z = ref.get();
        if (!z || !z->isActiveAndEnabled() || z->Health() <= 0) continue;
        const platform::Vec3 p = z->transform().position();
        if (std::fabs(p.y - me.y) <= sameFloorHeight && p.x > low && p.x < high && OnScreen(z->gameObject()))
            return true;
    }
    return false;
}

bool Autoplay::JumpAhead(platform::Vec3 me, int dir) {
    if (dir == 0) return false;
    // On his feet: no change of height for a few frames (the top of a jump lasts one).
    const bool standing = settled_ >= 3;
    for (const Hazard& h : hazards_) {
        const platform::GameObject* o = h.object.get();
        // On its floor, or above it on a step or in the air and coming down towards it.
        const float above = me.y - h.floorY;
        if (!o || !o->activeInHierarchy() || above < -0.4f || above > 1.6f) continue;
        const float centre = o->transform().position().x;
        const float near = centre - static_cast<float>(dir) * h.halfWidth;
        const float ahead = (near - me.x) * static_cast<float>(dir);
        // A narrow thing is jumped early, to be high over it in time; a wide one late, to land past it.
        const float lead = std::clamp(jumpSpan - 2.0f * h.halfWidth, jumpLeadWide, jumpLead);
        if (ahead < 0.0f || ahead > lead + (standing ? 0.0f : 0.5f)) continue;
        if (!standing) {
            // Not on his feet: no jump to be had; come down short of it first.
            Hold(platform::Key::right, false);
            Hold(platform::Key::left, false);
            return true;
        }
        if (ahead > lead) continue;
        crossing_ = dir;
        crossingFor_ = 0.0f;
        crossUntil_ = centre + static_cast<float>(dir) * (h.halfWidth + 0.3f);
        Hold(platform::Key::space, true);
        Hold(platform::Key::right, dir > 0);
        Hold(platform::Key::left, dir < 0);
        return true;
    }
    return false;
}

const Autoplay::Step* Autoplay::StepUnder(platform::Vec3 me) const {
    for (const Step& step : steps_)
        if (me.x >= step.left - 0.45f && me.x <= step.right + 0.45f && std::fabs(me.y - step.top) < 0.3f)
            return &step;
    return nullptr;
}

bool Autoplay::InPit(platform::Vec3 p, float floorY) const {
    for (const Hazard& h : hazards_) {
        const platform::GameObject* o = h.object.get();
        if (!o || std::fabs(h.floorY - floorY) > 0.4f) continue;
        if (std::fabs(p.x - o->transform().position().x) < h.halfWidth + 0.3f && p.y < h.floorY - 0.3f)
            return true;
    }
    return false;
}

const DeadEndController* Autoplay::BarricadeTowards(platform::Vec3 me, float x) const {
    for (const auto& ref : barricades_) {
        const DeadEndController* b = ref.get();
        if (!b || !b->isActiveAndEnabled() || b->renders.size() < 3 || !b->renders[2] ||
            !b->renders[2]->gameObject().activeInHierarchy() || !OnScreen(b->gameObject()))
            continue;
        const platform::Vec3 p = b->transform().position();
        if (std::fabs(p.y - me.y) > sameFloorHeight || std::fabs(p.x - me.x) > fireRange) continue;
        if ((p.x > me.x) == (x > me.x) && std::fabs(x - me.x) > std::fabs(p.x - me.x) - 0.5f) return b;
    }
    return nullptr;
}

template <class T>
Autoplay::Seen Autoplay::Nearest(const std::vector<platform::Ref<T>>& list, platform::Vec3 me) const {
    Seen best;
    float bestD = 1e9f;
    for (const platform::Ref<T>& ref : list) {
        const T* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || !OnScreen(c->gameObject())) continue;
        const platform::Vec3 p = c->transform().position();
        const float d = std::fabs(p.x - me.x) + std::fabs(p.y - me.y);
        if (d < bestD) {
            bestD = d;
            best = {p, true};
        }
    }
    return best;
}

int Autoplay::ArrowDirection() const {
    const platform::GameObject* arrow = arrow_.get();
    if (!arrow || !arrow->activeInHierarchy()) return 0;
    // The picture's tip lies along its negative x axis.
    const float tip = (arrow->transform().rotation() + 180.0f) * 0.0174533f;
    return std::cos(tip) >= 0.0f ? 1 : -1;
}

void Autoplay::WalkTo(platform::Vec3 me, platform::Vec3 target, bool facingRight, float dt) {
    const float dx = target.x - me.x;
    bool right = dx > 0.0f;
    const bool close = std::fabs(dx) < 0.25f;
    // Caught on an edge where even a jump does not free him: a few steps the other way first.
    if (reverseFor_ > 0.0f) {
        reverseFor_ -= dt;
        right = !right;
    }
    Hold(platform::Key::right, !close && right);
    Hold(platform::Key::left, !close && !right);
    (void)facingRight;
    // A target on a ledge above: jump when near it in x.
    if (target.y > me.y + 0.8f && std::fabs(dx) < ledgeReach && !Holding(platform::Key::space))
        Hold(platform::Key::space, true);
    const bool walking = !close;
    stuckFor_ = walking && std::fabs(me.x - lastX_) < 0.002f ? stuckFor_ + dt : 0.0f;
    if (stuckFor_ > stuckSeconds) {
        Hold(platform::Key::space, true);
        stuckFor_ = 0.0f;
        if (++stuckJumps_ >= 2) {
            stuckJumps_ = 0;
            reverseFor_ = 0.5f;
        }
    }
    if (walking && std::fabs(me.x - lastX_) >= 0.002f) stuckJumps_ = 0;
}

bool Autoplay::LoadedAfter(int from, bool pistolCounts) const {
    int at = from;
    for (int steps = 0; steps < 3; ++steps) {
        const int next = nextOf_[at];
        if (next < 0) return true;  // not tried yet: worth a try
        if (next == from) return false;
        if (next == 0 && !pistolCounts) return false;
        if (dryFor_[next] <= 0.0f) return true;
        at = next;
    }
    return false;
}

void Autoplay::ChooseWeapon(bool dry, int near, float dt) {
    for (float& d : dryFor_)
        d -= dt;
    switchRest_ -= dt;
    calmFor_ = near >= crowd ? 0.0f : calmFor_ + dt;
    const platform::Image* image = ammoImage_.get();
    const platform::Sprite* picture = image ? image->sprite : nullptr;
    const int inHand = !picture                     ? -1
                       : picture == pistolPicture_  ? 0
                       : picture == riflePicture_   ? 1
                       : picture == shotgunPicture_ ? 2
                                                    : -1;
    if (inHand < 0) return;
    if (switchRest_ > 0.0f) return;
    if (switchedFrom_ >= 0) {
        nextOf_[switchedFrom_] = inHand;
        switchedFrom_ = -1;
    } else if (lastInHand_ >= 0 && inHand != lastInHand_) {
        // A weapon picked up went into his hand: the order of the switch key is to be learnt again.
        for (int& n : nextOf_)
            n = -1;
    }
    lastInHand_ = inHand;
    bool change = false;
    if (dry) {
        dryFor_[inHand] = dryMemory;
        // Every weapon he carries read empty lately: switching on finds nothing; he waits for a drop.
        change = LoadedAfter(inHand, true);
    } else if (inHand == 0) {
        // A crowd: a quicker weapon, unless he has seen that he carries none with ammunition left.
        change = near >= crowd && LoadedAfter(0, false);
    } else {
        // The crowd is over: the pistol again, its reserve refilled by its airdrops; the other weapons'
        // ammunition is kept for the next crowd.
        change = calmFor_ > calmSeconds && dryFor_[0] <= 0.0f;
    }
    if (!change) return;
    Hold(platform::Key::q, true);
    switchRest_ = switchGap;
    switchedFrom_ = inHand;
}

void Autoplay::OnFrame() {
    Decide();
    Flush();
    // What it is about, once a second, for whoever reads the trace.
    platform::Trace& trace = world().trace();
    reportIn_ -= world().time().deltaTime;
    if (!trace.enabled() || reportIn_ > 0.0f) return;
    reportIn_ = 1.0f;
    const MyPlayerController* soldier = soldier_.get();
    if (!soldier) return;
    const platform::Vec3 me = soldier->transform().position();
    trace.Emit("autoplay", {{"doing", doing_},
                            {"x", me.x},
                            {"y", me.y},
                            {"zombies", zombiesSeen_},
                            {"nearest_x", nearestSeen_.x},
                            {"nearest_y", nearestSeen_.y}});
}

void Autoplay::Decide() {
    FindLevel();
    MyPlayerController* soldier = soldier_.get();
    if (const SceneController* level = SceneController::instance.registered())
        if (level->winShown || level->failureShown) finished_ = true;
    const float dt = world().time().deltaTime;
    if (soldier && soldier->dead) {
        deadFor_ += dt;
        // Long enough for the failure screen to come up.
        if (deadFor_ > 4.0f) finished_ = true;
    }
    if (!soldier || soldier->dead || !soldier->gameObject().activeInHierarchy()) {
        Release();
        return;
    }
    const platform::Vec3 me = soldier->transform().position();
    const bool facingRight = soldier->transform().localScale().x > 0.0f;
    settled_ = std::fabs(me.y - lastY_) < 0.002f ? settled_ + 1 : 0;
    if (leavingStep_ && StepUnder(me) != leavingStep_) leavingStep_ = nullptr;
    if (Holding(platform::Key::space))
        Hold(platform::Key::space, false);  // a jump and a weapon switch are taps
    if (Holding(platform::Key::q)) Hold(platform::Key::q, false);
    if (crossing_ != 0) {
        // In the air over a gap: keep going until past it and down.
        const bool past = (me.x - crossUntil_) * static_cast<float>(crossing_) > 0.0f;
        crossingFor_ += dt;
        // A jump lasts under a second: one still going after two came down short (in the gap, on
        // something in it); the ordinary walking with its jumps when stuck gets him out.
        if ((past && settled_ >= 3) || crossingFor_ > 2.0f) {
            crossing_ = 0;
        } else {
            doing_ = "cross";
            Hold(platform::Key::lctrl, false);
            Hold(platform::Key::right, crossing_ > 0);
            Hold(platform::Key::left, crossing_ < 0);
            lastX_ = me.x;
            lastY_ = me.y;
            return;
        }
    }

    // The nearest zombie in view that still stands; one on the soldier's floor comes first.
    RefreshLists();
    const BaseZombieController* target = nullptr;
    const BaseZombieController* seen = nullptr;
    float best = 1e9f;
    float bestSeen = 1e9f;
    const BaseZombieController* below = nullptr;
    float bestBelow = 1e9f;
    zombiesSeen_ = 0;
    float nearestLeft = 1e9f, nearestRight = 1e9f;   // zombies on his floor, each side
    int nearCount = 0, nearLeft = 0, nearRight = 0;  // zombies on his floor within fire range, each side
    for (const auto& ref : zombies_) {
        const BaseZombieController* z = ref.get();
        if (!z || !z->isActiveAndEnabled() || z->Health() <= 0 || !OnScreen(z->gameObject())) continue;
        ++zombiesSeen_;
        const platform::Vec3 p = z->transform().position();
        const float d = std::fabs(p.x - me.x);
        if (d < bestSeen) {
            bestSeen = d;
            seen = z;
            nearestSeen_ = p;
        }
        // One down in a pit of his floor is out of his line of fire and out of his way.
        if (me.y - p.y > stepDown && InPit(p, me.y)) continue;
        // One below a step he stands on is under his line of fire: he steps down to it instead.
        if (me.y - p.y > stepDown && me.y - p.y <= sameFloorHeight) {
            if (d < bestBelow) {
                bestBelow = d;
                below = z;
            }
            continue;
        }
        if (std::fabs(p.y - me.y) > sameFloorHeight) continue;
        float& side = p.x > me.x ? nearestRight : nearestLeft;
        side = std::min(side, d);
        if (d < fireRange) {
            ++nearCount;
            ++(p.x > me.x ? nearRight : nearLeft);
        }
        if (d < best) {
            best = d;
            target = z;
        }
    }
    const bool mission = killCounter_ && sampleCounter_;
    const platform::Text* ammo = ammoText_.get();
    // "0/ 0" on the counter: nothing left to shoot with.
    const bool dry = ammo && ammo->text.size() >= 4 && ammo->text[0] == u'0' && ammo->text[1] == u'/' &&
                     ammo->text.back() == u'0' && ammo->text[ammo->text.size() - 2] == u' ';

    ChooseWeapon(dry, nearCount, dt);
    // Both counters read "Complete": nothing left to fight for; straight to the helicopter.
    const bool allDone = mission && killCounter_->text == u"Complete" && sampleCounter_->text == u"Complete";
    // Samples still ahead where the arrow points: zombies following from behind are left to follow
    // (they are slower than he is) unless they are close; those ahead are fought on the way.
    if (target && mission && sampleCounter_->text != u"Complete" && best > behindReach) {
        const int arrow = ArrowDirection();
        if (arrow != 0 && (target->transform().position().x - me.x) * static_cast<float>(arrow) < 0.0f)
            target = nullptr;
    }
    // Enough killed: the rest are outrun (they pass through him), not fought, on the way to what is left.
    if (mission && killCounter_->text == u"Complete") {
        target = nullptr;
        below = nullptr;
    }
    // Bitten again and again in a crowd: standing to shoot loses; he runs out of it (zombies pass through
    // him) to the side where fewer stand, then turns to fight again.
    const float healthNow = healthBar_ ? healthBar_->fillAmount : 1.0f;
    hurtLately_ = hurtLately_ * std::exp(-dt / hurtFade) + std::max(0.0f, lastHealth_ - healthNow);
    lastHealth_ = healthNow;
    breakRest_ -= dt;
    if (breakFor_ <= 0.0f && breakRest_ <= 0.0f && hurtLately_ > breakHurt && nearCount >= 2 && mission &&
        !allDone) {
        breakFor_ = breakSeconds;
        breakDir_ =
            nearRight == nearLeft ? (nearestRight > nearestLeft ? 1 : -1) : (nearRight < nearLeft ? 1 : -1);
        hurtLately_ = 0.0f;
        breakTurned_ = false;
    }
    if (breakFor_ > 0.0f) {
        breakFor_ -= dt;
        if (breakFor_ <= 0.0f) breakRest_ = breakRest;
        doing_ = "break_out";
        Hold(platform::Key::lctrl, false);
        if (!JumpAhead(me, breakDir_)) {
            const float before = stuckFor_;
            WalkTo(me, {me.x + 3.0f * static_cast<float>(breakDir_), me.y, me.z}, facingRight, dt);
            // Against the level's end or a wall: out the other way, through them; stuck again, he fights
            // where he stands.
            if (stuckFor_ > before && stuckFor_ > 0.2f) {
                stuckFor_ = 0.0f;
                if (!breakTurned_) {
                    breakTurned_ = true;
                    breakDir_ = -breakDir_;
                    breakFor_ = breakSeconds;
                } else {
                    breakFor_ = 0.0f;
                    breakRest_ = breakRest;
                }
            }
        }
        lastX_ = me.x;
        lastY_ = me.y;
        return;
    }
    if (retreatFor_ > 0.0f) retreatFor_ -= dt;
    const bool zombieRight = target && target->transform().position().x > me.x;
    const float behind = zombieRight ? nearestLeft : nearestRight;
    if (target && !dry && retreatFor_ <= 0.0f && best < backOff && behind > clearBehind &&
        retreatRest_ <= 0.0f) {
        retreatFor_ = retreatSeconds;
    }
    retreatRest_ -= dt;
    // Something to jump on the way back ends the retreat: he fights where he stands.
    if (retreatFor_ > 0.0f && HazardAhead(me, zombieRight ? -1 : 1, jumpLead + 1.0f)) retreatFor_ = 0.0f;
    if (target && retreatFor_ > 0.0f && best < clearBehind && behind > backOff) {
        // Too close to stand and shoot: run a few steps away from it while the way back is clear, then
        // turn and fire. Stuck against something: give up and fight.
        doing_ = "back_off";
        const platform::Vec3 away{me.x + (zombieRight ? -3.0f : 3.0f), me.y, me.z};
        Hold(platform::Key::lctrl, false);
        const float before = stuckFor_;
        WalkTo(me, away, facingRight, dt);
        if (stuckFor_ > before && stuckFor_ > 0.2f) retreatFor_ = 0.0f;
        // A retreat is followed by a stand: the next one only after a while of fighting.
        if (retreatFor_ <= 0.0f) retreatRest_ = retreatRest;
        lastX_ = me.x;
        lastY_ = me.y;
        return;
    }
    if (retreatFor_ > 0.0f) retreatRest_ = retreatRest;
    retreatFor_ = 0.0f;

    // Kept from blasts only while that gets him anywhere: penned in, he fights.
    blastStuckFor_ =
        (doing_ == kClearOfBlast || doing_ == kAwayFromBlast) && std::fabs(me.x - lastX_) < 0.002f
            ? blastStuckFor_ + dt
            : 0.0f;
    if (blastStuckFor_ > 0.4f) blastRest_ = 2.0f;
    blastRest_ -= dt;
    const bool mindBlasts = blastRest_ <= 0.0f && best > backOff;
    if ((nearCount > 0 || below) && !allDone && mindBlasts) {
        // A fight is no place to stand by a barrel: whatever sets it off takes him too. Zombies on a
        // floor above are no fight here: he walks on past it.
        float at = 0.0f;
        if (ExplosiveNear(me, &at)) {
            doing_ = kAwayFromBlast;
            const platform::Vec3 away{me.x + (at > me.x ? -3.0f : 3.0f), me.y, me.z};
            Hold(platform::Key::lctrl, false);
            if (!JumpAhead(me, at > me.x ? -1 : 1)) WalkTo(me, away, facingRight, dt);
            lastX_ = me.x;
            lastY_ = me.y;
            return;
        }
    }
    if (target && best < fireRange && !dry && mindBlasts &&
        ExplosiveTowards(me, target->transform().position().x)) {
        // A barrel or crate bomb close by in the line of fire: back off before shooting near it.
        doing_ = kClearOfBlast;
        const platform::Vec3 away{me.x + (zombieRight ? -3.0f : 3.0f), me.y, me.z};
        Hold(platform::Key::lctrl, false);
        if (!JumpAhead(me, zombieRight ? -1 : 1)) WalkTo(me, away, facingRight, dt);
        lastX_ = me.x;
        lastY_ = me.y;
        return;
    }
    // Airdrops and loot in view: worth fetching.
    // An opened crate is no longer drawn, and a taken item blinks out: what is on screen is what is left.
    Seen drop = Nearest(loot_, me);
    // An item that came down on a floor above is out of reach from here.
    if (drop.found && drop.at.y > me.y + ledgeReach) drop.found = false;
    if (!drop.found) {
        drop = Nearest(chutes_, me);
        // A falling crate is met on the ground below it.
        if (drop.found) drop.at.y = me.y;
    }
    const float health = healthBar_ ? healthBar_->fillAmount : 1.0f;
    const float toDrop = drop.found ? std::fabs(drop.at.x - me.x) : 1e9f;
    // Going for the drop only while it gets him closer: held up (bitten, penned), he fights a while.
    dropStuckFor_ = doing_ == kDropHurt && std::fabs(me.x - lastX_) < 0.01f ? dropStuckFor_ + dt : 0.0f;
    if (dropStuckFor_ > 0.6f) dropRest_ = 3.0f;
    dropRest_ -= dt;
    if (mission && !allDone && health < lowHealth && toDrop > 0.5f && toDrop < 10.0f && dropRest_ <= 0.0f &&
        !ZombieBetween(me, drop.at.x)) {
        // Hurt and a drop in sight: it may be the health he needs; zombies pass through him on the way.
        // Under a crate still coming down he fights while he waits.
        doing_ = kDropHurt;
        Hold(platform::Key::lctrl, false);
        const float dx = drop.at.x - me.x;
        if (!JumpAhead(me, dx > 0.0f ? 1 : -1)) WalkTo(me, drop.at, facingRight, dt);
        lastX_ = me.x;
        lastY_ = me.y;
        return;
    }
    if (target && best < fireRange && !dry && target->movementSettings.isCrawling) {
        // Crawling under the shots: they fly over it. Hold fire, facing it, until it gets up; step away
        // from it meanwhile when it is close and the way back is clear.
        doing_ = "hold_fire";
        Hold(platform::Key::lctrl, false);
        if (best < backOff && behind > clearBehind) {
            const platform::Vec3 away{me.x + (zombieRight ? -2.0f : 2.0f), me.y, me.z};
            if (!JumpAhead(me, zombieRight ? -1 : 1)) WalkTo(me, away, facingRight, dt);
        } else {
            const bool turn = zombieRight != facingRight;
            Hold(platform::Key::right, turn && zombieRight);
            Hold(platform::Key::left, turn && !zombieRight);
            stuckFor_ = 0.0f;
        }
        lastX_ = me.x;
        lastY_ = me.y;
        return;
    }
    if (target && best < fireRange && !dry) {
        // Turn towards it with a short step, then stand and shoot.
        doing_ = "shoot";
        const bool turn = zombieRight != facingRight;
        Hold(platform::Key::right, turn && zombieRight);
        Hold(platform::Key::left, turn && !zombieRight);
        Hold(platform::Key::lctrl, !turn);
        stuckFor_ = 0.0f;
        lastX_ = me.x;
        lastY_ = me.y;
        return;
    }
    Hold(platform::Key::lctrl, false);
    if (below && bestBelow < fireRange && !dry && mission) {
        doing_ = "to_below";
        const platform::Vec3 p = below->transform().position();
        // Off the step he stands on, by its end away from the zombie unless that end is much farther;
        // from the floor it stands on he can shoot it.
        float x = p.x;
        if (const Step* step = StepUnder(me)) {
            // The end is chosen once per step: with zombies under both ends he would swing between them.
            if (step != leavingStep_) {
                const float left = step->left - 0.5f, right = step->right + 0.5f;
                const bool zombieRight = p.x > me.x;
                const float away = zombieRight ? left : right, toward = zombieRight ? right : left;
                leavingStep_ = step;
                leaveAt_ = std::fabs(away - me.x) < std::fabs(toward - me.x) + 3.0f ? away : toward;
            }
            x = leaveAt_;
        }
        if (!JumpAhead(me, x > me.x ? 1 : -1)) WalkTo(me, {x, me.y, me.z}, facingRight, dt);
        lastX_ = me.x;
        lastY_ = me.y;
        return;
    }
    if (!mission) {
        // No goals on screen: hold the ground, face what comes.
        doing_ = "hold";
        const BaseZombieController* watch = target ? target : seen;
        const bool turn = watch && (watch->transform().position().x > me.x) != facingRight;
        Hold(platform::Key::right, turn && watch->transform().position().x > me.x);
        Hold(platform::Key::left, turn && watch->transform().position().x <= me.x);
        stuckFor_ = turn && std::fabs(me.x - lastX_) < 0.002f ? stuckFor_ + dt : 0.0f;
        if (stuckFor_ > stuckSeconds) {
            Hold(platform::Key::space, true);
            stuckFor_ = 0.0f;
        }
        lastX_ = me.x;
        lastY_ = me.y;
        return;
    }

    const Seen sample = Nearest(samples_, me);
    const bool samplesDone = sampleCounter_->text == u"Complete";
    const bool killsDone = killCounter_->text == u"Complete";
    unseenFor_ = seen ? 0.0f : unseenFor_ + dt;
    if (seen) {
        searchDir_ = 1;
        searchFor_ = 0.0f;
    }

    const platform::GameObject* heli = helicopter_.get();
    platform::Vec3 goal = me;
    if (allDone) {
        doing_ = "helicopter";
        goal = heli ? heli->transform().position() : platform::Vec3{me.x + 4.0f, me.y, me.z};
        goal.y = me.y;
        // Its door opens to a soldier stepping in once the goals are done: one already standing in it
        // when the last goal fell steps out and back in.
        const float off = std::fabs(goal.x - me.x);
        atDoorFor_ = off < 1.5f ? atDoorFor_ + dt : 0.0f;
        if (atDoorFor_ > 0.5f) {
            stepOutFor_ = 1.0f;
            atDoorFor_ = 0.0f;
        }
        if (stepOutFor_ > 0.0f) {
            stepOutFor_ -= dt;
            doing_ = "helicopter_again";
            goal.x += goal.x > me.x ? -4.0f : 4.0f;
        }
    } else if (drop.found && std::fabs(drop.at.x - me.x) < 12.0f) {
        doing_ = "drop";
        goal = drop.at;
    } else if (dry && target && best < fireRange) {
        // Nothing to shoot with and no drop in sight yet: keep away from the nearest one.
        doing_ = "keep_away";
        const bool zombieRight = target->transform().position().x > me.x;
        goal = {me.x + (zombieRight ? -4.0f : 4.0f), me.y, me.z};
    } else if (sample.found && !samplesDone) {
        doing_ = "sample";
        goal = sample.at;
    } else if (!samplesDone && ArrowDirection() != 0) {
        doing_ = "arrow";
        goal = {me.x + 4.0f * static_cast<float>(ArrowDirection()), me.y, me.z};
    } else if (!seen && unseenFor_ > lonely && !killsDone) {
        // Nobody in view for a long while and kills still wanted: go and look for them, back along the
        // level for a stretch, then forth again.
        doing_ = "search";
        searchFor_ -= dt;
        if (searchFor_ <= 0.0f) {
            searchDir_ = -searchDir_;
            searchFor_ = searchSeconds;
        }
        goal = {me.x + 4.0f * static_cast<float>(searchDir_), me.y, me.z};
    } else if (seen && bestSeen < fireRange && movingOnFor_ <= 0.0f) {
        // Zombies about but not on this floor: let them come down, for a while; then move on a little.
        doing_ = "wait";
        goal = me;
        waitedFor_ += dt;
        const platform::Vec3 p = seen->transform().position();
        const float up = p.y - me.y;
        if (waitedFor_ > patience && up > sameFloorHeight && up < climbReach) {
            // It stays up there: go up to it, jumping onto the steps under it, for a while.
            doing_ = "go_up";
            goal = p;
            if (waitedFor_ > patience + climbSeconds) {
                waitedFor_ = 0.0f;
                movingOnFor_ = patience;
            }
        } else if (waitedFor_ > patience) {
            waitedFor_ = 0.0f;
            movingOnFor_ = patience;
        }
    } else {
        doing_ = "on";
        movingOnFor_ -= dt;
        // On towards the helicopter, but not into it: the kills are made within sight of it.
        const float east = heli ? heli->transform().position().x - standOff : me.x + 4.0f;
        goal = {east > me.x ? me.x + 4.0f : me.x, me.y, me.z};
    }
    // A barricade in the way is shot down first.
    if (const DeadEndController* block = BarricadeTowards(me, goal.x)) {
        const bool blockRight = block->transform().position().x > me.x;
        doing_ = "barricade";
        if (dry) {
            // Nothing to shoot it with: wait for the drop a few steps short of it, so that the crate
            // comes down on this side.
            const float gap = std::fabs(block->transform().position().x - me.x);
            const platform::Vec3 back{me.x + (blockRight ? -1.0f : 1.0f), me.y, me.z};
            if (gap < 3.0f) {
                if (!JumpAhead(me, blockRight ? -1 : 1)) WalkTo(me, back, facingRight, dt);
            } else {
                Hold(platform::Key::right, false);
                Hold(platform::Key::left, false);
            }
            Hold(platform::Key::lctrl, false);
            lastX_ = me.x;
            lastY_ = me.y;
            return;
        }
        const bool turn = blockRight != facingRight;
        Hold(platform::Key::right, turn && blockRight);
        Hold(platform::Key::left, turn && !blockRight);
        Hold(platform::Key::lctrl, !turn);
        stuckFor_ = 0.0f;
        lastX_ = me.x;
        lastY_ = me.y;
        return;
    }
    const float dx = goal.x - me.x;
    if (std::fabs(dx) >= 0.25f && JumpAhead(me, dx > 0.0f ? 1 : -1)) {
        lastX_ = me.x;
        lastY_ = me.y;
        return;
    }
    WalkTo(me, goal, facingRight, dt);
    lastX_ = me.x;
    lastY_ = me.y;
}

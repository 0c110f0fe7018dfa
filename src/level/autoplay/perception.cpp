/*
 * Turns the running scene into answers the built-in player can act on: which zombies stand on his
 * floor, what blocks or endangers a shot, what the counters read. FindLevel has to come first,
 * since it stores the world and looks up the objects kept for the whole level; RefreshLists then
 * refills the lists of zombies, crates and items from that world. The queries walk these lists and
 * test state, visibility and position afresh on each call, so a list may be a second old while the
 * positions are current. Objects are held through Refs, which are tested for null before use.
 */
#include "level/autoplay/perception.hpp"

#include <algorithm>
#include <cmath>

#include "combat/base_explosives.hpp"
#include "combat/dead_end_controller.hpp"
#include "combat/mine_controller.hpp"
#include "game/scene_controller.hpp"
#include "level/autoplay.hpp"
#include "level/autoplay/level_map.hpp"
#include "pickups/collectible_controller.hpp"
#include "pickups/loot_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/base_zombie_controller.hpp"

namespace {

// On screen: some sprite of the object is drawn inside the camera's view.
bool OnScreen(const platform::GameObject& object) {
    // An inactive object ends the search for its whole branch. An active one without a visible
    // sprite of its own still counts when some descendant has one, hence the recursion.
    if (!object.activeInHierarchy()) return false;
    if (const auto* s = object.GetComponent<platform::SpriteRenderer>(); s && s->enabled() && s->isVisible())
        return true;
    for (const platform::GameObject* child : object.transform().children())
        if (OnScreen(*child)) return true;
    return false;
}

// Gives null both when no object has the tag and when the object lacks a T, so a level without
// that display needs no special case here; the readers choose their own fallback.
template <class T>
T* TaggedShown(const platform::World& world, const char* tag) {
    platform::GameObject* o = world.FindWithTag(tag);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

bool AutoplayPerception::FindLevel(platform::World& world) {
    world_ = &world;
    const SceneController* level = SceneController::Registered(world);
    // Both conditions matter: while the soldier is missing, the lookup is repeated in full on each
    // call and returns true each time, even though the level is the same.
    if (level == levelSeen_ && soldier_) return false;
    levelSeen_ = level;
    soldier_ = world.FindObjectOfType<MyPlayerController>();
    killCounter_ = TaggedShown<platform::Text>(world, "KillZombieText");
    sampleCounter_ = TaggedShown<platform::Text>(world, "SampleText");
    healthBar_ = TaggedShown<platform::Image>(world, "Health");
    arrow_ = world.FindWithTag("Arrow");
    helicopter_ = world.FindWithTag("Helicopter");
    barricades_.clear();
    std::vector<DeadEndController*> barricades;
    world.FindObjectsOfType(barricades);
    for (DeadEndController* b : barricades)
        barricades_.emplace_back(b);
    explosives_.clear();
    std::vector<BaseExplosives*> explosives;
    world.FindObjectsOfType(explosives);
    // Mines are left out here, so neither ExplosiveTowards nor ExplosiveNear reports them.
    for (BaseExplosives* e : explosives)
        if (!dynamic_cast<MineController*>(e)) explosives_.emplace_back(e);
    ammoText_ = TaggedShown<platform::Text>(world, "AmmoText");
    ammoImage_ = TaggedShown<platform::Image>(world, "AmmoImage");
    pistolPicture_ = world.assets().Get<platform::Sprite>("ammo_pistol");
    riflePicture_ = world.assets().Get<platform::Sprite>("ammo_rifle");
    shotgunPicture_ = world.assets().Get<platform::Sprite>("ammo_shotgun");
    // With no time left to wait, the next RefreshLists fills the lists at once; until then they
    // still hold what was collected before.
    listsIn_ = 0.0f;
    return true;
}

// The scratch vector is a member because clear() keeps its capacity: once grown, later collections
// of the same size need no new memory for it.
template <class T>
void AutoplayPerception::Collect(std::vector<T*>& scratch, std::vector<platform::Ref<T>>& out) {
    scratch.clear();
    world_->FindObjectsOfType(scratch, true);
    out.clear();
    for (T* t : scratch)
        out.emplace_back(t);
}

void AutoplayPerception::RefreshLists(float dt) {
    // Pooled zombies, crates and items stay in the scene while out of play, so a list taken now and then
    // holds whatever can show up; each frame looks only at those in play and on screen.
    listsIn_ -= dt;
    if (listsIn_ > 0.0f) return;
    listsIn_ = 1.0f;
    Collect(zombieScratch_, zombies_);
    Collect(chuteScratch_, chutes_);
    Collect(lootScratch_, loot_);
    Collect(sampleScratch_, samples_);
}

AutoplayPerception::Zombies AutoplayPerception::LookAtZombies(platform::Vec3 me, const Autoplay& tune,
                                                              const AutoplayLevelMap& map) {
    Zombies z;
    zombiesSeen_ = 0;
    for (const auto& ref : zombies_) {
        const BaseZombieController* c = ref.get();
        // The cheap state tests come before OnScreen, which may walk the object's children.
        if (!c || !c->isActiveAndEnabled() || c->Health() <= 0 || !OnScreen(c->gameObject())) continue;
        ++zombiesSeen_;
        const platform::Vec3 p = c->transform().position();
        const float d = std::fabs(p.x - me.x);
        // Taken before the floor tests, so seen may be a zombie on another floor or down in a pit,
        // which target never is.
        if (d < z.bestSeen) {
            z.bestSeen = d;
            z.seen = c;
            nearestSeen_ = p;
        }
        // One down in a pit of his floor is out of his line of fire and out of his way.
        if (me.y - p.y > tune.stepDown && map.InPit(p, me.y)) continue;
        // One below a step he stands on is under his line of fire: he steps down to it instead.
        if (me.y - p.y > tune.stepDown && me.y - p.y <= tune.sameFloorHeight) {
            if (d < z.bestBelow) {
                z.bestBelow = d;
                z.below = c;
            }
            // Leaving here keeps it out of target and the side counts, although its height is
            // within sameFloorHeight.
            continue;
        }
        // If stepDown were 0.5 and sameFloorHeight 1.5, a zombie 1 m lower has already gone to
        // below, one 2 m lower is dropped here, and one 1 m higher stays in as on his floor.
        if (std::fabs(p.y - me.y) > tune.sameFloorHeight) continue;
        // A zombie at exactly his x counts as left, here and in the counts below.
        float& side = p.x > me.x ? z.nearestRight : z.nearestLeft;
        side = std::min(side, d);
        if (d < tune.fireRange) {
            ++z.nearCount;
            ++(p.x > me.x ? z.nearRight : z.nearLeft);
        }
        if (d < z.best) {
            z.best = d;
            z.target = c;
        }
        if (d < z.bestStanding && !c->movementSettings.isCrawling) {
            z.bestStanding = d;
            z.standing = c;
        }
    }
    return z;
}

bool AutoplayPerception::killsDone() const {
    const platform::Text* t = killCounter_.get();
    return t && t->text == u"Complete";
}

bool AutoplayPerception::samplesDone() const {
    const platform::Text* t = sampleCounter_.get();
    return t && t->text == u"Complete";
}

int AutoplayPerception::samplesCounted() const {
    const platform::Text* t = sampleCounter_.get();
    // -1 keeps "no number shown" apart from a real zero, as in "0/5".
    if (!t || t->text.empty() || t->text[0] < u'0' || t->text[0] > u'9') return -1;
    int n = 0;
    // Reads the leading digits only: "12/20" gives 1, then 12, and stops at the slash.
    for (const char16_t c : t->text) {
        if (c < u'0' || c > u'9') break;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The space before the last digit tells an empty reserve from a round number: "0/ 0" is dry, "0/
// 10" is not. The length test keeps the indexing in range, and without a counter he is not taken
// to be dry.
bool AutoplayPerception::dry() const {
    const platform::Text* ammo = ammoText_.get();
    return ammo && ammo->text.size() >= 4 && ammo->text[0] == u'0' && ammo->text[1] == u'/' &&
           ammo->text.back() == u'0' && ammo->text[ammo->text.size() - 2] == u' ';
}

// Without a health bar he is taken to be at full health.
float AutoplayPerception::health() const {
    const platform::Image* bar = healthBar_.get();
    return bar ? bar->fillAmount : 1.0f;
}

int AutoplayPerception::ArrowDirection() const {
    const platform::GameObject* arrow = arrow_.get();
    if (!arrow || !arrow->activeInHierarchy()) return 0;
    // The picture's tip lies along its negative x axis.
    const float tip = (arrow->transform().rotation() + 180.0f) * 0.0174533f;
    // Only the horizontal part counts: rotation 0 puts the tip at 180 degrees, cosine -1, so left;
    // rotation 180 gives right.
    return std::cos(tip) >= 0.0f ? 1 : -1;
}

int AutoplayPerception::WeaponInHand() const {
    const platform::Image* image = ammoImage_.get();
    const platform::Sprite* picture = image ? image->sprite : nullptr;
    // Pictures are compared by address, not by content. Null is ruled out first, or a missing
    // picture would match a weapon sprite that was not found.
    return !picture                     ? -1
           : picture == pistolPicture_  ? 0
           : picture == riflePicture_   ? 1
           : picture == shotgunPicture_ ? 2
                                        : -1;
}

template <class T>
AutoplayPerception::Seen AutoplayPerception::Nearest(const std::vector<platform::Ref<T>>& list,
                                                     platform::Vec3 me) {
    Seen best;
    float bestD = 1e9f;
    for (const platform::Ref<T>& ref : list) {
        const T* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || !OnScreen(c->gameObject())) continue;
        const platform::Vec3 p = c->transform().position();
        // Distance is the sum of both axes, so height counts in full: an item 3 m along and 4 m up
        // scores 7 and loses to one 6 m along on the level.
        const float d = std::fabs(p.x - me.x) + std::fabs(p.y - me.y);
        if (d < bestD) {
            bestD = d;
            best = {p, true};
        }
    }
    return best;
}

AutoplayPerception::Seen AutoplayPerception::NearestLoot(platform::Vec3 me) const {
    return Nearest(loot_, me);
}

AutoplayPerception::Seen AutoplayPerception::NearestChute(platform::Vec3 me) const {
    return Nearest(chutes_, me);
}

AutoplayPerception::Seen AutoplayPerception::NearestSample(platform::Vec3 me) const {
    return Nearest(samples_, me);
}

const DeadEndController* AutoplayPerception::BarricadeTowards(platform::Vec3 me, float x,
                                                              const Autoplay& tune) const {
    for (const auto& ref : barricades_) {
        const DeadEndController* b = ref.get();
        // The size test guards the index. A barricade counts only while the object of its third
        // renderer is active.
        if (!b || !b->isActiveAndEnabled() || b->renders.size() < 3 || !b->renders[2] ||
            !b->renders[2]->gameObject().activeInHierarchy() || !OnScreen(b->gameObject()))
            continue;
        const platform::Vec3 p = b->transform().position();
        if (std::fabs(p.y - me.y) > tune.sameFloorHeight || std::fabs(p.x - me.x) > tune.fireRange) continue;
        // x may fall up to half a metre short of the barricade: with him at 0 and it at 3, an x of
        // 2.6 finds it and 2.4 does not. The first match in list order is returned, not
        // necessarily the nearest.
        if ((p.x > me.x) == (x > me.x) && std::fabs(x - me.x) > std::fabs(p.x - me.x) - 0.5f) return b;
    }
    return nullptr;
}

bool AutoplayPerception::ExplosiveTowards(platform::Vec3 me, float x, const Autoplay& tune) const {
    for (const auto& ref : explosives_) {
        const BaseExplosives* e = ref.get();
        if (!e || !e->isActiveAndEnabled() || !OnScreen(e->gameObject())) continue;
        const platform::Vec3 p = e->transform().position();
        // Distance is measured from him alone; x serves only to give the side.
        if (std::fabs(p.y - me.y) > tune.sameFloorHeight || std::fabs(p.x - me.x) > tune.blastSafe) continue;
        // Before the zombie or just past it: once it falls, the next shot flies on into the blast.
        if ((p.x > me.x) == (x > me.x)) return true;
    }
    return false;
}

bool AutoplayPerception::ZombieBetween(platform::Vec3 me, float x, const Autoplay& tune) const {
    // Taking min and max makes the strip work in either direction: from 2 to 5 it runs from 1.5 to
    // 5.5, so a zombie just behind him counts too.
    const float low = std::min(me.x, x) - 0.5f, high = std::max(me.x, x) + 0.5f;
    for (const auto& ref : zombies_) {
        const BaseZombieController* z = ref.get();
        if (!z || !z->isActiveAndEnabled() || z->Health() <= 0) continue;
        const platform::Vec3 p = z->transform().position();
        if (std::fabs(p.y - me.y) <= tune.sameFloorHeight && p.x > low && p.x < high &&
            OnScreen(z->gameObject()))
            return true;
    }
    return false;
}

// Writes *x only when it returns true, and reports the first match in the list rather than the
// nearest.
bool AutoplayPerception::ExplosiveNear(platform::Vec3 me, float* x, const Autoplay& tune) const {
    for (const auto& ref : explosives_) {
        const BaseExplosives* e = ref.get();
        if (!e || !e->isActiveAndEnabled() || !OnScreen(e->gameObject())) continue;
        const platform::Vec3 p = e->transform().position();
        // On the floor he stands on; a step up is left to the shots. A barrel's position is its foot, a
        // crate bomb's its middle, half a metre up.
        const float up = p.y - me.y;
        // The band is lopsided to suit both kinds: a crate bomb on his floor sits at about 0.5 and
        // passes, while a barrel's foot on a step 1 m up does not.
        if (up < -0.4f || up > 0.75f || std::fabs(p.x - me.x) > tune.blastClear) continue;
        *x = p.x;
        return true;
    }
    return false;
}

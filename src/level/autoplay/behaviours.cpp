#include "level/autoplay/behaviours.hpp"

#include <cmath>

#include "combat/dead_end_controller.hpp"
#include "level/autoplay.hpp"
#include "level/autoplay/controls.hpp"
#include "level/autoplay/planner.hpp"
#include "level/autoplay/route.hpp"
#include "platform/core/game_object.hpp"
#include "zombies/base_zombie_controller.hpp"

namespace {
constexpr const char* kClearOfBlast = "clear_of_blast";
constexpr const char* kAwayFromBlast = "away_from_blast";
constexpr const char* kDropHurt = "drop_hurt";
constexpr const char* kSample = "sample";
constexpr const char* kHelicopter = "helicopter";
constexpr const char* kGoUp = "go_up";
constexpr const char* kDrop = "drop";
}  // namespace

void AutoplayBehaviours::Reset() {
    hurtLately_ = breakFor_ = breakRest_ = keepAwayFor_ = blastKeptFor_ = 0.0f;
    lastHealth_ = 1.0f;
    leavingStep_ = nullptr;
    sampleFor_ = 0.0f;
}

void AutoplayBehaviours::LeftStep(const AutoplayLevelMap& map, platform::Vec3 me) {
    if (leavingStep_ && map.StepUnder(me) != leavingStep_) leavingStep_ = nullptr;
}

void AutoplayBehaviours::Decide(AutoplayFrame& f) {
    goal_ = f.me;
    PickTargets(f);
    if (BreakOut(f) || BackOff(f) || KeepFromBlasts(f) || FetchWhenHurt(f) || HoldFire(f) || Shoot(f)) return;
    f.keys.Hold(platform::Key::lctrl, false);
    if (ToBelow(f) || HoldGround(f)) return;
    const platform::Vec3 goal = Goal(f);
    goal_ = goal;
    if (Barricade(f, goal)) return;
    // A goal off his floor is reached by a planned route where he has seen one.
    bool routed = doing_ == kSample || doing_ == kHelicopter || doing_ == kDrop;
    platform::Vec3 to = goal;
    // A goal over a pit is touched on the way across it, not stood under: jumped by sight, which keeps a
    // margin at its edges that a planned touch does not.
    if (float x = 0.0f; f.map.OverHazard(goal, f.me, &x)) {
        to = {x, f.me.y, f.me.z};
        routed = false;
    }
    if (routed && f.planner && f.soldier) {
        const AutoplayPlanner::Step step = f.planner->Steer(f.keys, *f.soldier, goal, f.dt, &to);
        if (step == AutoplayPlanner::Step::steered) return;
        if (step == AutoplayPlanner::Step::none) to = goal;
    }
    const float dx = to.x - f.me.x;
    if (std::fabs(dx) >= 0.25f && f.route.JumpAhead(f.keys, f.tune, f.map, f.me, dx > 0.0f ? 1 : -1)) return;
    f.route.WalkTo(f.keys, f.tune, f.me, to, f.dt);
}

void AutoplayBehaviours::StepAway(AutoplayFrame& f, bool fromRight, float by) {
    const platform::Vec3 away{f.me.x + (fromRight ? -by : by), f.me.y, f.me.z};
    if (!f.route.JumpAhead(f.keys, f.tune, f.map, f.me, fromRight ? -1 : 1))
        f.route.WalkTo(f.keys, f.tune, f.me, away, f.dt);
}

void AutoplayBehaviours::Face(AutoplayFrame& f, bool right, bool fire) {
    const bool turn = right != f.facingRight;
    // The turn's short step would take him over a pit's edge: a step back from it first.
    if (turn && f.map.HazardAhead(f.me, right ? 1 : -1, f.tune.edgeRoom)) {
        f.keys.Hold(platform::Key::lctrl, false);
        f.keys.Hold(platform::Key::right, !right);
        f.keys.Hold(platform::Key::left, right);
        return;
    }
    f.keys.Hold(platform::Key::right, turn && right);
    f.keys.Hold(platform::Key::left, turn && !right);
    if (fire) f.keys.Hold(platform::Key::lctrl, !turn);
    f.route.stuckFor() = 0.0f;
}

void AutoplayBehaviours::PickTargets(AutoplayFrame& f) const {
    AutoplayPerception::Zombies& z = f.zombies;
    // Samples still ahead where the arrow points: zombies following from behind are left to follow
    // (they are slower than he is) unless they are close; those ahead are fought on the way.
    if (z.target && f.mission && !f.eyes.samplesDone() && z.best > f.tune.behindReach) {
        const int arrow = f.eyes.ArrowDirection();
        if (arrow != 0 && (z.target->transform().position().x - f.me.x) * static_cast<float>(arrow) < 0.0f)
            z.target = nullptr;
    }
    if (z.standing && f.mission && !f.eyes.samplesDone() && z.bestStanding > f.tune.behindReach) {
        const int arrow = f.eyes.ArrowDirection();
        if (arrow != 0 && (z.standing->transform().position().x - f.me.x) * static_cast<float>(arrow) < 0.0f)
            z.standing = nullptr;
    }
    if (!z.target) z.standing = nullptr;
    // Enough killed: the rest are outrun (they pass through him), not fought, on the way to what is left.
    if (f.mission && f.eyes.killsDone()) {
        z.target = nullptr;
        z.below = nullptr;
    }
}

bool AutoplayBehaviours::BreakOut(AutoplayFrame& f) {
    // Bitten again and again in a crowd: standing to shoot loses; he runs out of it (zombies pass through
    // him) to the side where fewer stand, then turns to fight again.
    const AutoplayPerception::Zombies& z = f.zombies;
    const float healthNow = f.eyes.health();
    hurtLately_ = hurtLately_ * std::exp(-f.dt / f.tune.hurtFade) + std::max(0.0f, lastHealth_ - healthNow);
    lastHealth_ = healthNow;
    breakRest_ -= f.dt;
    if (breakFor_ <= 0.0f && breakRest_ <= 0.0f && hurtLately_ > f.tune.breakHurt && z.nearCount >= 2 &&
        f.mission && !f.allDone) {
        breakFor_ = f.tune.breakSeconds;
        breakDir_ = z.nearRight == z.nearLeft ? (z.nearestRight > z.nearestLeft ? 1 : -1)
                                              : (z.nearRight < z.nearLeft ? 1 : -1);
        hurtLately_ = 0.0f;
        breakTurned_ = false;
    }
    if (breakFor_ <= 0.0f) return false;
    breakFor_ -= f.dt;
    if (breakFor_ <= 0.0f) breakRest_ = f.tune.breakRest;
    doing_ = "break_out";
    f.keys.Hold(platform::Key::lctrl, false);
    if (f.route.JumpAhead(f.keys, f.tune, f.map, f.me, breakDir_)) return true;
    const float before = f.route.stuckFor();
    f.route.WalkTo(f.keys, f.tune, f.me, {f.me.x + 3.0f * static_cast<float>(breakDir_), f.me.y, f.me.z},
                   f.dt);
    // Against the level's end or a wall: out the other way, through them; stuck again, he fights where
    // he stands.
    if (f.route.stuckFor() > before && f.route.stuckFor() > 0.2f) {
        f.route.stuckFor() = 0.0f;
        if (!breakTurned_) {
            breakTurned_ = true;
            breakDir_ = -breakDir_;
            breakFor_ = f.tune.breakSeconds;
        } else {
            breakFor_ = 0.0f;
            breakRest_ = f.tune.breakRest;
        }
    }
    return true;
}

bool AutoplayBehaviours::BackOff(AutoplayFrame& f) {
    const AutoplayPerception::Zombies& z = f.zombies;
    const Autoplay& tune = f.tune;
    if (retreatFor_ > 0.0f) retreatFor_ -= f.dt;
    f.zombieRight = z.target && z.target->transform().position().x > f.me.x;
    f.behind = f.zombieRight ? z.nearestLeft : z.nearestRight;
    if (z.target && !f.dry && retreatFor_ <= 0.0f && z.best < tune.backOff && f.behind > tune.clearBehind &&
        retreatRest_ <= 0.0f)
        retreatFor_ = tune.retreatSeconds;
    retreatRest_ -= f.dt;
    // Something to jump on the way back ends the retreat: he fights where he stands.
    if (retreatFor_ > 0.0f && f.map.HazardAhead(f.me, f.zombieRight ? -1 : 1, tune.jumpLead + 1.0f))
        retreatFor_ = 0.0f;
    if (z.target && retreatFor_ > 0.0f && z.best < tune.clearBehind && f.behind > tune.backOff) {
        // Too close to stand and shoot: run a few steps away from it while the way back is clear, then
        // turn and fire. Stuck against something: give up and fight.
        doing_ = "back_off";
        const platform::Vec3 away{f.me.x + (f.zombieRight ? -3.0f : 3.0f), f.me.y, f.me.z};
        f.keys.Hold(platform::Key::lctrl, false);
        const float before = f.route.stuckFor();
        f.route.WalkTo(f.keys, tune, f.me, away, f.dt);
        if (f.route.stuckFor() > before && f.route.stuckFor() > 0.2f) retreatFor_ = 0.0f;
        // A retreat is followed by a stand: the next one only after a while of fighting.
        if (retreatFor_ <= 0.0f) retreatRest_ = tune.retreatRest;
        return true;
    }
    if (retreatFor_ > 0.0f) retreatRest_ = tune.retreatRest;
    retreatFor_ = 0.0f;
    return false;
}

bool AutoplayBehaviours::KeepFromBlasts(AutoplayFrame& f) {
    const AutoplayPerception::Zombies& z = f.zombies;
    // Kept from blasts only while that gets him anywhere: penned in, he fights.
    blastStuckFor_ =
        (doing_ == kClearOfBlast || doing_ == kAwayFromBlast) && std::fabs(f.me.x - f.route.lastX()) < 0.002f
            ? blastStuckFor_ + f.dt
            : 0.0f;
    if (blastStuckFor_ > 0.4f) blastRest_ = 2.0f;
    // Swinging between a goal and keeping clear of a bomb beside its way (the bomb in the middle):
    // after a while of it he goes on past it.
    const bool kept = doing_ == kClearOfBlast || doing_ == kAwayFromBlast;
    blastKeptFor_ = std::max(0.0f, blastKeptFor_ + (kept ? f.dt : -0.5f * f.dt));
    if (blastKeptFor_ > f.tune.blastPatience) {
        blastKeptFor_ = 0.0f;
        blastRest_ = f.tune.blastRest;
    }
    blastRest_ -= f.dt;
    const bool mindBlasts = blastRest_ <= 0.0f && z.best > f.tune.backOff;
    if ((z.nearCount > 0 || z.below) && !f.allDone && mindBlasts) {
        // A fight is no place to stand by a barrel: whatever sets it off takes him too. Zombies on a
        // floor above are no fight here: he walks on past it.
        float at = 0.0f;
        if (f.eyes.ExplosiveNear(f.me, &at, f.tune)) {
            doing_ = kAwayFromBlast;
            f.keys.Hold(platform::Key::lctrl, false);
            StepAway(f, at > f.me.x, 3.0f);
            return true;
        }
    }
    if (z.target && z.best < f.tune.fireRange && !f.dry && mindBlasts &&
        f.eyes.ExplosiveTowards(f.me, z.target->transform().position().x, f.tune)) {
        // A barrel or crate bomb close by in the line of fire: back off before shooting near it.
        doing_ = kClearOfBlast;
        f.keys.Hold(platform::Key::lctrl, false);
        StepAway(f, f.zombieRight, 3.0f);
        return true;
    }
    return false;
}

bool AutoplayBehaviours::FetchWhenHurt(AutoplayFrame& f) {
    // Airdrops and loot in view: worth fetching. An opened crate is no longer drawn, and a taken item
    // blinks out: what is on screen is what is left.
    AutoplayPerception::Seen& drop = f.drop;
    drop = f.eyes.NearestLoot(f.me);
    // An item that came down on a floor above is out of reach from here, one that fell into a pit too.
    if (drop.found && (drop.at.y > f.me.y + f.tune.ledgeReach || f.map.InPit(drop.at, f.me.y)))
        drop.found = false;
    if (!drop.found) {
        drop = f.eyes.NearestChute(f.me);
        // A falling crate is met on the ground below it, unless it is coming down into a pit.
        if (drop.found) drop.at.y = f.me.y;
        if (drop.found && f.map.OverGap(drop.at.x, f.me.y)) drop.found = false;
    }
    const float toDrop = drop.found ? std::fabs(drop.at.x - f.me.x) : 1e9f;
    // Going for the drop only while it gets him closer: held up (bitten, penned), he fights a while.
    dropStuckFor_ =
        doing_ == kDropHurt && std::fabs(f.me.x - f.route.lastX()) < 0.01f ? dropStuckFor_ + f.dt : 0.0f;
    if (dropStuckFor_ > 0.6f) dropRest_ = 3.0f;
    dropRest_ -= f.dt;
    if (!f.mission || f.allDone || f.eyes.health() >= f.tune.lowHealth || toDrop <= 0.5f || toDrop >= 10.0f ||
        dropRest_ > 0.0f || f.eyes.ZombieBetween(f.me, drop.at.x, f.tune))
        return false;
    // Hurt and a drop in sight: it may be the health he needs; zombies pass through him on the way. Under
    // a crate still coming down he fights while he waits.
    doing_ = kDropHurt;
    f.keys.Hold(platform::Key::lctrl, false);
    const float dx = drop.at.x - f.me.x;
    if (!f.route.JumpAhead(f.keys, f.tune, f.map, f.me, dx > 0.0f ? 1 : -1))
        f.route.WalkTo(f.keys, f.tune, f.me, drop.at, f.dt);
    return true;
}

bool AutoplayBehaviours::HoldFire(AutoplayFrame& f) {
    const AutoplayPerception::Zombies& z = f.zombies;
    if (!z.target || z.best >= f.tune.fireRange || f.dry || !z.target->movementSettings.isCrawling)
        return false;
    // One standing behind the crawler is shot over its head.
    if (z.standing && z.bestStanding < f.tune.fireRange) return false;
    // Crawling under the shots: they fly over it. Hold fire, facing it, until it gets up; step away from
    // it meanwhile when it is close and the way back is clear.
    doing_ = "hold_fire";
    f.keys.Hold(platform::Key::lctrl, false);
    if (z.best < f.tune.backOff && f.behind > f.tune.clearBehind) {
        StepAway(f, f.zombieRight, 2.0f);
    } else {
        Face(f, f.zombieRight, false);
    }
    return true;
}

bool AutoplayBehaviours::Shoot(AutoplayFrame& f) {
    const AutoplayPerception::Zombies& z = f.zombies;
    if (!z.target || z.best >= f.tune.fireRange || f.dry) return false;
    // Turn towards it with a short step, then stand and shoot: the nearest standing one, the shots flying
    // over any crawling nearer.
    doing_ = "shoot";
    const BaseZombieController* aim = z.standing ? z.standing : z.target;
    Face(f, aim->transform().position().x > f.me.x, true);
    return true;
}

bool AutoplayBehaviours::ToBelow(AutoplayFrame& f) {
    const AutoplayPerception::Zombies& z = f.zombies;
    if (!z.below || z.bestBelow >= f.tune.fireRange || f.dry || !f.mission) return false;
    doing_ = "to_below";
    const platform::Vec3 p = z.below->transform().position();
    // Off the step he stands on, by its end away from the zombie unless that end is much farther; from
    // the floor it stands on he can shoot it.
    float x = p.x;
    if (const AutoplayLevelMap::Step* step = f.map.StepUnder(f.me)) {
        // The end is chosen once per step: with zombies under both ends he would swing between them.
        if (step != leavingStep_) {
            // Far enough past an end that he is off it, not standing on its corner.
            const float left = step->left - 0.8f, right = step->right + 0.8f;
            const bool zombieRight = p.x > f.me.x;
            const float away = zombieRight ? left : right, toward = zombieRight ? right : left;
            leavingStep_ = step;
            leaveAt_ = std::fabs(away - f.me.x) < std::fabs(toward - f.me.x) + 3.0f ? away : toward;
        }
        x = leaveAt_;
    }
    goal_ = {x, f.me.y, f.me.z};
    if (!f.route.JumpAhead(f.keys, f.tune, f.map, f.me, x > f.me.x ? 1 : -1))
        f.route.WalkTo(f.keys, f.tune, f.me, {x, f.me.y, f.me.z}, f.dt);
    return true;
}

bool AutoplayBehaviours::HoldGround(AutoplayFrame& f) {
    if (f.mission) return false;
    // No goals on screen: hold the ground, face what comes.
    doing_ = "hold";
    const BaseZombieController* watch = f.zombies.target ? f.zombies.target : f.zombies.seen;
    const bool turn = watch && (watch->transform().position().x > f.me.x) != f.facingRight;
    f.keys.Hold(platform::Key::right, turn && watch->transform().position().x > f.me.x);
    f.keys.Hold(platform::Key::left, turn && watch->transform().position().x <= f.me.x);
    float& stuck = f.route.stuckFor();
    stuck = turn && std::fabs(f.me.x - f.route.lastX()) < 0.002f ? stuck + f.dt : 0.0f;
    if (stuck > f.tune.stuckSeconds) {
        f.keys.Tap(platform::Key::space);
        stuck = 0.0f;
    }
    return true;
}

platform::Vec3 AutoplayBehaviours::Goal(AutoplayFrame& f) {
    const AutoplayPerception::Zombies& z = f.zombies;
    const bool samplesDone = f.eyes.samplesDone();
    const bool killsDone = f.eyes.killsDone();
    unseenFor_ = z.seen ? 0.0f : unseenFor_ + f.dt;
    if (z.seen) {
        searchDir_ = 1;
        searchFor_ = 0.0f;
    }
    const platform::Vec3 me = f.me;
    if (f.allDone) return HelicopterGoal(f);
    if (f.drop.found && std::fabs(f.drop.at.x - me.x) < 12.0f) {
        doing_ = kDrop;
        return f.drop.at;
    }
    if (f.dry && z.target && z.best < f.tune.fireRange) {
        // Nothing to shoot with and no drop in sight yet: keep away from the nearest one.
        // The way chosen is kept a while: with zombies on both sides he would swing between them.
        doing_ = "keep_away";
        keepAwayFor_ -= f.dt;
        if (keepAwayFor_ <= 0.0f) {
            keepAwayDir_ = z.target->transform().position().x > me.x ? -1 : 1;
            keepAwayFor_ = f.tune.keepAwaySeconds;
        }
        return {me.x + 4.0f * static_cast<float>(keepAwayDir_), me.y, me.z};
    }
    if (platform::Vec3 at; !samplesDone && SampleGoal(f, &at)) {
        doing_ = kSample;
        return at;
    }
    if (!samplesDone && f.eyes.ArrowDirection() != 0) {
        doing_ = "arrow";
        return {me.x + 4.0f * static_cast<float>(f.eyes.ArrowDirection()), me.y, me.z};
    }
    if (!z.seen && unseenFor_ > f.tune.lonely && !killsDone) {
        // Nobody in view for a long while and kills still wanted: go and look for them, back along the
        // level for a stretch, then forth again.
        doing_ = "search";
        searchFor_ -= f.dt;
        if (searchFor_ <= 0.0f) {
            searchDir_ = -searchDir_;
            searchFor_ = f.tune.searchSeconds;
        }
        return {me.x + 4.0f * static_cast<float>(searchDir_), me.y, me.z};
    }
    if (z.seen && z.bestSeen < f.tune.fireRange && movingOnFor_ <= 0.0f) return WaitGoal(f);
    doing_ = "on";
    movingOnFor_ -= f.dt;
    // On towards the helicopter, but not into it: the kills are made within sight of it.
    const platform::GameObject* heli = f.eyes.helicopter();
    const float east = heli ? heli->transform().position().x - f.tune.standOff : me.x + 4.0f;
    return {east > me.x ? me.x + 4.0f : me.x, me.y, me.z};
}

bool AutoplayBehaviours::SampleGoal(AutoplayFrame& f, platform::Vec3* at) {
    const AutoplayPerception::Seen sample = f.eyes.NearestSample(f.me);
    if (sample.found) {
        sampleAt_ = *at = sample.at;
        sampleFor_ = f.tune.sampleMemory;
        samplesThen_ = f.eyes.samplesCounted();
        return true;
    }
    // Out of view (the camera lags behind a climb or a turn): still where it was, unless it was counted
    // meanwhile or he stands where it was.
    sampleFor_ -= f.dt;
    const bool there = std::fabs(sampleAt_.x - f.me.x) < 1.0f && std::fabs(sampleAt_.y - f.me.y) < 1.0f;
    if (f.eyes.samplesCounted() != samplesThen_ || there) sampleFor_ = 0.0f;
    if (sampleFor_ <= 0.0f) return false;
    *at = sampleAt_;
    return true;
}

platform::Vec3 AutoplayBehaviours::HelicopterGoal(AutoplayFrame& f) {
    doing_ = kHelicopter;
    const platform::GameObject* heli = f.eyes.helicopter();
    platform::Vec3 goal = heli ? heli->transform().position() : platform::Vec3{f.me.x + 4.0f, f.me.y, f.me.z};
    goal.y = f.me.y;
    // Its door opens to a soldier stepping in once the goals are done: one already standing in it when
    // the last goal fell steps out and back in.
    const float off = std::fabs(goal.x - f.me.x);
    atDoorFor_ = off < 1.5f ? atDoorFor_ + f.dt : 0.0f;
    if (atDoorFor_ > 0.5f) {
        stepOutFor_ = 1.0f;
        atDoorFor_ = 0.0f;
    }
    if (stepOutFor_ > 0.0f) {
        stepOutFor_ -= f.dt;
        doing_ = "helicopter_again";
        goal.x += goal.x > f.me.x ? -4.0f : 4.0f;
    }
    return goal;
}

platform::Vec3 AutoplayBehaviours::WaitGoal(AutoplayFrame& f) {
    // Zombies about but not on this floor: let them come down, for a while; then move on a little.
    doing_ = "wait";
    waitedFor_ += f.dt;
    const platform::Vec3 p = f.zombies.seen->transform().position();
    const float up = p.y - f.me.y;
    if (waitedFor_ > f.tune.patience && up > f.tune.sameFloorHeight && up < f.tune.climbReach) {
        // It stays up there: go up to it, jumping onto the steps under it, for a while.
        doing_ = kGoUp;
        if (waitedFor_ > f.tune.patience + f.tune.climbSeconds) {
            waitedFor_ = 0.0f;
            movingOnFor_ = f.tune.patience;
        }
        return p;
    }
    if (waitedFor_ > f.tune.patience) {
        waitedFor_ = 0.0f;
        movingOnFor_ = f.tune.patience;
    }
    return f.me;
}

bool AutoplayBehaviours::Barricade(AutoplayFrame& f, platform::Vec3 goal) {
    // A barricade in the way is shot down first.
    const DeadEndController* block = f.eyes.BarricadeTowards(f.me, goal.x, f.tune);
    if (!block) return false;
    const bool blockRight = block->transform().position().x > f.me.x;
    doing_ = "barricade";
    if (!f.dry) {
        Face(f, blockRight, true);
        return true;
    }
    // Nothing to shoot it with: wait for the drop a few steps short of it, so that the crate comes down
    // on this side.
    const float gap = std::fabs(block->transform().position().x - f.me.x);
    if (gap < 3.0f) {
        StepAway(f, blockRight, 1.0f);
    } else {
        f.keys.Hold(platform::Key::right, false);
        f.keys.Hold(platform::Key::left, false);
    }
    f.keys.Hold(platform::Key::lctrl, false);
    return true;
}

/*
 * Plays the game by itself, one decision per frame, by pressing keys. Decide notices a new level,
 * ends the run on an end screen or a long death, and then gives control to the first that wants
 * it: a planned flight, a crossing under way, or the weapon choice and behaviours. These share one
 * AutoplayFrame, filled in step by step. The resulting keys are flushed to the game before the
 * trace report is made.
 */
#include "level/autoplay.hpp"

#include <cmath>

#include "game/scene_controller.hpp"
#include "level/soldier_mover.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(Autoplay) {
    c.field("fireRange", &Autoplay::fireRange);
    c.field("sameFloorHeight", &Autoplay::sameFloorHeight);
    c.field("stuckSeconds", &Autoplay::stuckSeconds);
    c.field("ledgeReach", &Autoplay::ledgeReach);
    c.field("sampleMemory", &Autoplay::sampleMemory);
    c.field("lowHealth", &Autoplay::lowHealth);
    c.field("standOff", &Autoplay::standOff);
    c.field("patience", &Autoplay::patience);
    c.field("jumpLead", &Autoplay::jumpLead);
    c.field("jumpLeadWide", &Autoplay::jumpLeadWide);
    c.field("edgeLead", &Autoplay::edgeLead);
    c.field("dropRoom", &Autoplay::dropRoom);
    c.field("edgeRoom", &Autoplay::edgeRoom);
    c.field("keepAwaySeconds", &Autoplay::keepAwaySeconds);
    c.field("blastPatience", &Autoplay::blastPatience);
    c.field("blastRest", &Autoplay::blastRest);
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

// Flush runs even when Decide returned early, so keys released for a dead or absent soldier do
// reach the game.
void Autoplay::OnFrame() {
    Decide();
    keys_.Flush(world());
    Report();
}

void Autoplay::Report() {
    // What it is about, once a second, for whoever reads the trace.
    platform::Trace& trace = world().trace();
    // Counts down even while the trace is off, so switching it on later usually gives a report
    // without a full second's wait. Starting from 0, the first frame with the trace on reports at
    // once.
    reportIn_ -= world().time().deltaTime;
    if (!trace.enabled() || reportIn_ > 0.0f) return;
    reportIn_ = 1.0f;
    const MyPlayerController* soldier = eyes_.soldier();
    if (!soldier) return;
    const platform::Vec3 me = soldier->transform().position();
    const platform::Vec3 nearest = eyes_.nearestSeen();
    trace.Emit("autoplay", {{"doing", behaviours_.doing()},
                            {"x", me.x},
                            {"y", me.y},
                            {"zombies", eyes_.zombiesSeen()},
                            {"nearest_x", nearest.x},
                            {"nearest_y", nearest.y},
                            {"goal_x", behaviours_.goal().x},
                            {"goal_y", behaviours_.goal().y}});
}

void Autoplay::Decide() {
    // True when a level has newly been found. What was remembered about the old one is dropped,
    // including the behaviours' leavingStep_, a pointer to a step of the old map. finished_ is not
    // cleared: once set, it stays set.
    if (eyes_.FindLevel(world())) {
        deadFor_ = 0.0f;
        route_.Reset();
        planner_.Reset();
        map_.Read(world(), *this);
        behaviours_.Reset();
        weapons_.Reset();
    }
    MyPlayerController* soldier = eyes_.soldier();
    // Registered gives null in a scene without a controller, where Of would hand out a default
    // instance that says nothing about the level.
    if (const SceneController* level = SceneController::Registered(world()))
        if (level->winShown || level->failureShown) finished_ = true;
    const float dt = world().time().deltaTime;
    // Has to come before the early return below, which a dead soldier also takes; otherwise the
    // time would never add up.
    if (soldier && soldier->dead) {
        deadFor_ += dt;
        // Long enough for the failure screen to come up.
        if (deadFor_ > 4.0f) finished_ = true;
    }
    if (!soldier || soldier->dead || !soldier->gameObject().activeInHierarchy()) {
        keys_.Release();
        return;
    }
    planner_.Look(world());
    // The last value is a mask built from two bit numbers: 8 and 9 would give 256 | 512 = 768.
    const AutoplaySoldier body{&world(), soldier->transform().position(), SoldierMover(*soldier),
                               1u << soldier->playerOnTheGround | 1u << soldier->playerInAir};
    // Preparation waits until this point because it needs the living soldier's body.
    if (!planner_.prepared()) planner_.Prepare(body);
    // The frame holds references to members and a pointer to the local body, so it must not be
    // kept beyond this call.
    AutoplayFrame f{*this, keys_, map_, eyes_, route_, body.feet};
    f.planner = &planner_;
    f.soldier = &body;
    // The soldier is turned by mirroring his x scale; a positive one means he faces right.
    f.facingRight = soldier->transform().localScale().x > 0.0f;
    f.dt = dt;
    route_.Observe(f.me);
    // Done before the branches, so a step he has left is forgotten even in frames where a flight
    // or crossing keeps the behaviours from running.
    behaviours_.LeftStep(map_, f.me);
    // A jump under way keeps the keys to itself: neither a weapon switch nor a new goal may
    // interfere until it is over. Zombies, mission and ammunition are therefore read only in the
    // last branch.
    if (planner_.Fly(keys_, body, dt)) {
        behaviours_.set_doing("route_flight");
    } else if (route_.Crossing(keys_, f.me, dt)) {
        behaviours_.set_doing("cross");
    } else {
        eyes_.RefreshLists(dt);
        f.zombies = eyes_.LookAtZombies(f.me, *this, map_);
        f.mission = eyes_.mission();
        f.dry = eyes_.dry();
        weapons_.Choose(keys_, *this, eyes_.WeaponInHand(), f.dry, f.zombies.nearCount, dt);
        // Without a mission in view this stays false, so the behaviours hold their ground instead
        // of heading for the helicopter.
        f.allDone = f.mission && eyes_.killsDone() && eyes_.samplesDone();
        behaviours_.Decide(f);
    }
    // Comes last in each of the three cases, because the behaviours compare his position with the
    // route's lastX from the frame before to tell that he is stuck.
    route_.Moved(f.me);
}

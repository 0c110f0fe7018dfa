#pragma once
#include "level/autoplay/level_map.hpp"
#include "level/autoplay/perception.hpp"
#include "platform/core/vec.hpp"

class Autoplay;
class AutoplayControls;
class AutoplayPlanner;
class AutoplayRoute;
struct AutoplaySoldier;

// One frame of the built-in player's thinking: its parts, and what it made of the screen.
struct AutoplayFrame {
    AutoplayFrame(const Autoplay& tune_, AutoplayControls& keys_, const AutoplayLevelMap& map_,
                  const AutoplayPerception& eyes_, AutoplayRoute& route_, platform::Vec3 me_)
        : tune(tune_), keys(keys_), map(map_), eyes(eyes_), route(route_), me(me_) {}
    const Autoplay& tune;
    AutoplayControls& keys;
    const AutoplayLevelMap& map;
    const AutoplayPerception& eyes;
    AutoplayRoute& route;
    AutoplayPlanner* planner = nullptr;        // routes off his floor
    const AutoplaySoldier* soldier = nullptr;  // whom the planner plans for
    platform::Vec3 me;
    bool facingRight = false;
    float dt = 0.0f;
    AutoplayPerception::Zombies zombies;
    bool mission = false;  // mission counters on screen
    bool dry = false;      // nothing left to shoot with
    bool allDone = false;  // both counters read "Complete"
    // Filled on the way through the behaviours.
    bool zombieRight = false;  // the zombie to fight stands to his right
    float behind = 1e9f;       // metres to the nearest zombie on his floor on the other side
    AutoplayPerception::Seen drop;
};

// What the built-in player does, in order: each frame the first behaviour that applies takes it.
// Bitten again and again in a crowd, break out of it; run back a few steps from a zombie at arm's
// length while the way back is clear; keep clear of a barrel or crate bomb on its floor while zombies are
// in view, and of one in the line of fire; when hurt, walk to a drop in sight with no zombie in between;
// hold fire, facing it, while the zombie it faces crawls under the shots; shoot the nearest zombie on its
// floor within range (turning to it first); get off the step it stands on to shoot zombies under it.
// Then it picks where to go: the helicopter once both counters read "Complete" (stepping out of its
// door and in again if it stood there when the goals fell); an airdrop or loot item in view; a sample in
// view; the arrow while samples remain; a search back and forth when no zombie has been seen for a while;
// waiting for zombies on another floor to come down, going up to one that stays on a step above; else on
// towards the helicopter's side. A standing barricade in the way is shot down first. On a level without
// mission counters it holds its ground and lets the zombies come.
class AutoplayBehaviours {
  public:
    void Reset();
    void Decide(AutoplayFrame& f);
    const char* doing() const { return doing_; }
    // Where the frame's goal was (his own feet when he stood and fought), for the trace.
    platform::Vec3 goal() const { return goal_; }
    void set_doing(const char* doing) { doing_ = doing; }
    // The soldier left the step he was getting off.
    void LeftStep(const AutoplayLevelMap& map, platform::Vec3 me);

  private:
    void PickTargets(AutoplayFrame& f) const;
    bool BreakOut(AutoplayFrame& f);
    bool BackOff(AutoplayFrame& f);
    bool KeepFromBlasts(AutoplayFrame& f);
    bool FetchWhenHurt(AutoplayFrame& f);
    bool HoldFire(AutoplayFrame& f);
    bool Shoot(AutoplayFrame& f);
    bool ToBelow(AutoplayFrame& f);
    bool HoldGround(AutoplayFrame& f);
    platform::Vec3 Goal(AutoplayFrame& f);
    platform::Vec3 HelicopterGoal(AutoplayFrame& f);
    // A sample in view, or the last one seen; false when there is none to go for.
    bool SampleGoal(AutoplayFrame& f, platform::Vec3* at);
    platform::Vec3 WaitGoal(AutoplayFrame& f);
    bool Barricade(AutoplayFrame& f, platform::Vec3 goal);
    // `by` metres away from something to his right when `fromRight`, else to his left, along his floor
    // (jumping what lies that way).
    void StepAway(AutoplayFrame& f, bool fromRight, float by);
    // Turns with a short step to face right when `right`, else left, then stands; with `fire` he pulls
    // the trigger once he faces that way.
    void Face(AutoplayFrame& f, bool right, bool fire);

    const char* doing_ = "";  // the frame's decision, for the trace
    platform::Vec3 goal_;
    float waitedFor_ = 0.0f;      // seconds spent waiting for zombies on another floor
    float movingOnFor_ = 0.0f;    // seconds left of walking on after such a wait
    float unseenFor_ = 0.0f;      // seconds without a zombie in view
    float searchFor_ = 0.0f;      // seconds left of this leg of the search
    int searchDir_ = 1;           // the leg's direction: +1 right, -1 left
    float keepAwayFor_ = 0.0f;    // seconds left of keeping away the way chosen
    int keepAwayDir_ = 1;         // that way: +1 right, -1 left
    float atDoorFor_ = 0.0f;      // seconds at the helicopter's door without boarding
    float stepOutFor_ = 0.0f;     // seconds left of stepping out of its door
    float dropStuckFor_ = 0.0f;   // seconds going for a drop without getting closer
    float dropRest_ = 0.0f;       // seconds left of fighting before going for a drop again
    float blastStuckFor_ = 0.0f;  // seconds kept from a blast without getting anywhere
    float blastRest_ = 0.0f;      // seconds left of fighting regardless of barrels near
    float blastKeptFor_ = 0.0f;   // seconds kept from blasts lately (fading while not)
    float retreatFor_ = 0.0f;     // seconds of backing off left
    float retreatRest_ = 0.0f;    // seconds before backing off is tried again
    float hurtLately_ = 0.0f;     // health bar lost lately, fading
    float lastHealth_ = 1.0f;     // the health bar's fill last frame
    float breakFor_ = 0.0f;       // seconds of breaking out left
    float breakRest_ = 0.0f;      // seconds before the next break out
    int breakDir_ = 1;            // the break out's direction: +1 right, -1 left
    bool breakTurned_ = false;    // the break out met a wall and turned
    const AutoplayLevelMap::Step* leavingStep_ = nullptr;  // the step he is getting off, towards leaveAt_
    float leaveAt_ = 0.0f;
    // The last sample seen, gone from view: he goes on to it until it is counted or he finds it gone.
    platform::Vec3 sampleAt_;
    float sampleFor_ = 0.0f;  // seconds left of going for it
    int samplesThen_ = -1;    // the counter when it was seen
};

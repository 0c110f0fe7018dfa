#pragma once
#include "level/autoplay/behaviours.hpp"
#include "level/autoplay/controls.hpp"
#include "level/autoplay/level_map.hpp"
#include "level/autoplay/perception.hpp"
#include "level/autoplay/planner.hpp"
#include "level/autoplay/route.hpp"
#include "level/autoplay/weapons.hpp"
#include "platform/core/component.hpp"

// The built-in player of --autoplay. It plays through the keyboard a person would use and judges only
// what a person sees (AutoplayPerception, AutoplayLevelMap); it never touches game state. Each frame it
// works out what is on screen, goes on with a jump it is in the middle of (AutoplayRoute), picks its
// weapon (AutoplayWeapons) and lets the first of its behaviours that applies decide (AutoplayBehaviours);
// the keys it holds go to the game as the frame ends (AutoplayControls). Its tuning is here, in metres
// and seconds. With the trace on it reports what it is doing once a second:
// `autoplay {doing,x,y,zombies,nearest_x,nearest_y}`.
class Autoplay : public platform::Component {
  public:
    float fireRange = 7.0f;        // metres: zombies nearer than this on the soldier's floor are shot at
    float sameFloorHeight = 1.5f;  // metres of height difference that still count as the same floor
    float stuckSeconds = 0.8f;     // walking without getting anywhere for this long calls for a jump
    float ledgeReach = 1.6f;       // metres: a sample above this close in x is jumped for
    float sampleMemory = 20.0f;    // seconds a sample gone from view is still gone for
    float lowHealth = 0.35f;       // health bar fill below which a health airdrop is worth a detour
    float standOff = 7.0f;         // metres short of the helicopter to wait for the last kills
    float patience = 4.0f;         // seconds to wait for zombies on another floor to come down
    float jumpLead = 0.9f;         // metres before a narrow hazard's near edge to take off...
    float edgeLead = 0.25f;        // metres before a roof's end to jump off it over a pit below...
    float dropRoom = 1.2f;         // ...unless the pit begins this far past the end: then he drops short
    float blastPatience = 6.0f;    // seconds kept from a bomb lately after which he goes on past it...
    float blastRest = 5.0f;        // ...for this long
    float keepAwaySeconds = 1.0f;  // seconds he keeps the way he chose to keep away from zombies, dry
    float edgeRoom = 0.4f;         // metres to a pit's edge within which he turns only after a step back
    float jumpLeadWide = 0.45f;    // ...and before a wide one (a pit, a trap's slab)...
    float jumpSpan = 2.3f;         // ...the lead plus the width jumped staying within this, in metres
    float hazardHalfWidth = 0.4f;  // metres: half the width jumped over for a mine or a fire
    float trapHalfWidth = 1.1f;    // metres: half the width jumped over for a trap's slab
    float stepDown = 0.6f;         // metres below him from which a zombie is under his line of fire
    float blastSafe = 3.0f;        // metres: no shot towards a barrel or crate bomb nearer than this
    float blastClear = 2.6f;       // metres: kept from a barrel or crate bomb while zombies are in view
    float backOff = 1.6f;          // metres: a zombie on his floor nearer than this is run from...
    float clearBehind = 3.0f;      // ...while none is this near on the other side, until it is this far
    float retreatSeconds = 0.8f;   // seconds of running back before turning to fire again
    float behindReach = 5.0f;      // metres: a zombie behind him, away from the samples, nearer is fought
    float retreatRest = 1.5f;      // seconds of standing to fight after a retreat before the next
    float climbReach = 3.5f;       // metres above him that a zombie which stays up is climbed after
    float climbSeconds = 8.0f;     // seconds of trying to get up to it before moving on
    float lonely = 6.0f;           // seconds without a zombie in view, kills still wanted, before searching
    float searchSeconds = 8.0f;    // seconds of each leg of the search, back along the level and forth
    int crowd = 3;                 // zombies on his floor within fire range that call for the quick weapon
    float calmSeconds = 2.5f;      // seconds without a crowd before the pistol is taken again
    float dryMemory = 20.0f;       // seconds a weapon seen empty is remembered empty
    float switchGap = 0.4f;        // seconds between weapon switches (the HUD's picture changes meanwhile)
    float breakHurt = 0.15f;       // health bar lost lately (see hurtFade) that calls for a break out
    float hurtFade = 1.5f;         // seconds over which health lost counts as lately
    float breakSeconds = 1.0f;     // seconds of running out of a crowd, through it if need be
    float breakRest = 2.5f;        // seconds of fighting after a break out before the next

    void OnFrame() override;
    // The run is over for the player: an end screen is up, or the soldier has lain dead for a while.
    bool finished() const { return finished_; }
    // Routes planned so far (for the tests: that planning happened while they looked).
    int plansMade() const { return planner_.plansMade(); }

  private:
    void Decide();
    void Report();

    AutoplayControls keys_;
    AutoplayLevelMap map_;
    AutoplayPerception eyes_;
    AutoplayRoute route_;
    AutoplayPlanner planner_;
    AutoplayWeapons weapons_;
    AutoplayBehaviours behaviours_;
    float deadFor_ = 0.0f;
    bool finished_ = false;
    float reportIn_ = 0.0f;  // seconds to the next report in the trace
};

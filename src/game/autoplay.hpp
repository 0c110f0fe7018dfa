#pragma once
#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"
#include "platform/input/key.hpp"

// The built-in player of --autoplay. It plays through the keyboard a person would use and judges only
// what a person sees: the soldier, zombies, samples, airdrops and the helicopter where they are drawn on
// screen, the heads-up counters and health bar, and the sample arrow. It never touches game state.
//
// Each frame it picks one thing to do, first that applies. Once the kill counter reads "Complete" it
// fights no more (the rest are outrun: zombies pass through him), and once both counters do it heads
// for the helicopter, stepping out of its door and in again if it stood there when the goals fell.
// Otherwise: run back a few steps from a zombie at arm's length while the way back is clear; keep clear
// of a barrel or crate bomb on its floor while zombies are in view, and of one in the line of fire;
// when hurt, walk to a drop in sight with no zombie in between; hold fire, facing it, while the zombie
// it faces crawls under the shots; shoot the nearest zombie on its floor within range (turning to it
// first); get off the step it stands on to shoot zombies under it; walk to an airdrop or loot item in
// view; walk to (and jump onto the ledge of) a sample in view; follow the arrow while samples remain;
// wait for zombies on another floor to come down, going up to one that stays on a step above; search
// back and forth for zombies when none has been seen for a while; otherwise push on towards the
// helicopter side. On a level without mission counters it holds its ground and lets the zombies come.
//
// On the way it jumps what a person would jump: a pit's dark gap, a trap's slab, a mine or a fire on its
// floor straight ahead (narrow ones early, wide ones late), committing to the jump until it lands past
// it; it shoots down a standing barricade that closes the way to where it is going; and caught on an
// edge that a jump does not free it from, it walks the other way for a moment.
//
// It looks at the scene's lists of zombies, crates, items and samples taken once a second (pooled ones
// included, so that it sees them come into play) and allocates nothing frame by frame. With the trace
// on it reports what it is doing once a second: `autoplay {doing,x,y,zombies,nearest_x,nearest_y}`.
class BaseExplosives;
class BaseZombieController;
class DeadEndController;
class CollectibleController;
class ExampleController;
class LootController;
class MyPlayerController;
namespace platform {
class GameObject;
class Sprite;
class Text;
class Image;
}  // namespace platform

class Autoplay : public platform::Component {
  public:
    float fireRange = 7.0f;        // metres: zombies nearer than this on the soldier's floor are shot at
    float sameFloorHeight = 1.5f;  // metres of height difference that still count as the same floor
    float stuckSeconds = 0.8f;     // walking without getting anywhere for this long calls for a jump
    float ledgeReach = 1.6f;       // metres: a sample above this close in x is jumped for
    float lowHealth = 0.35f;       // health bar fill below which a health airdrop is worth a detour
    float standOff = 7.0f;         // metres short of the helicopter to wait for the last kills
    float patience = 4.0f;         // seconds to wait for zombies on another floor to come down
    float jumpLead = 0.9f;         // metres before a narrow hazard's near edge to take off...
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

  private:
    struct Seen {
        platform::Vec3 at;
        bool found = false;
    };
    // Hold sets what the frame's decision wants of a key; Flush sends what changed, once a frame.
    void Hold(platform::Key key, bool down);
    bool Holding(platform::Key key) const { return holding_[Slot(key)]; }
    void Flush();
    void Decide();
    void Release();
    void FindLevel();
    // The nearest of these on screen and active, by distance from the soldier.
    template <class T>
    Seen Nearest(const std::vector<platform::Ref<T>>& list, platform::Vec3 me) const;
    // The lists of what can show up, taken again once a second.
    void RefreshLists();
    template <class T>
    void Collect(std::vector<T*>& scratch, std::vector<platform::Ref<T>>& out);
    // Walks towards x (and jumps when the target lies on a ledge above); true once there.
    void WalkTo(platform::Vec3 me, platform::Vec3 target, bool facingRight, float dt);
    // Where the arrow points: +1 right, -1 left, 0 without an arrow.
    int ArrowDirection() const;
    // Something to jump on the soldier's floor, its near edge within jumpLead ahead when walking `dir`
    // (+1 right, -1 left): starts a crossing, or stops him short of it while he is off his feet, and
    // returns true; it holds the keys for that itself.
    bool JumpAhead(platform::Vec3 me, int dir);
    // Picks the weapon by the HUD alone: the quick one against a crowd, the pistol otherwise, and the
    // next one whenever the one in hand reads empty. `near` counts zombies on his floor in fire range.
    void ChooseWeapon(bool dry, int near, float dt);
    // Going on through the switch order from weapon `from`, one he may carry that is not known empty
    // comes before the pistol comes round again (`pistolCounts`: the pistol itself will do).
    bool LoadedAfter(int from, bool pistolCounts) const;
    // Something to jump on his floor within reach ahead (or under him) when walking `dir`.
    bool HazardAhead(platform::Vec3 me, int dir, float reach) const;
    // A standing barricade between the soldier and x, on his floor and within fire range.
    const DeadEndController* BarricadeTowards(platform::Vec3 me, float x) const;
    // p lies down in a gap of the floor at height floorY.
    bool InPit(platform::Vec3 p, float floorY) const;
    // A barrel, crate or mine on screen between the soldier and x, nearer to him than blastSafe.
    bool ExplosiveTowards(platform::Vec3 me, float x) const;
    // A standing zombie on screen on his floor between him and x (or just past either).
    bool ZombieBetween(platform::Vec3 me, float x) const;
    // A barrel or crate bomb on screen on his floor within blastClear; its x in *x.
    bool ExplosiveNear(platform::Vec3 me, float* x) const;

    // What can be jumped: drawn where it lies, its floor's height and half its width.
    struct Hazard {
        platform::Ref<platform::GameObject> object;
        float floorY = 0.0f;
        float halfWidth = 0.0f;
    };

    // A one-way step as drawn: its left and right ends and its top, in metres.
    struct Step {
        float left = 0.0f, right = 0.0f, top = 0.0f;
    };
    // The step the soldier stands on, if any.
    const Step* StepUnder(platform::Vec3 me) const;

    // The keys it plays with, and for each what the decision wants and what was last sent.
    static constexpr platform::Key kKeys[] = {platform::Key::right, platform::Key::left, platform::Key::lctrl,
                                              platform::Key::space, platform::Key::q};
    static constexpr std::size_t kKeyCount = std::size(kKeys);
    static constexpr std::size_t Slot(platform::Key key) {
        for (std::size_t i = 0; i < kKeyCount; ++i)
            if (kKeys[i] == key) return i;
        return 0;
    }
    bool holding_[kKeyCount] = {};
    bool sent_[kKeyCount] = {};
    float stuckFor_ = 0.0f;
    int stuckJumps_ = 0;       // jumps in a row that did not get him moving
    float reverseFor_ = 0.0f;  // seconds left of walking the other way to get free
    float lastX_ = 0.0f;
    float deadFor_ = 0.0f;
    float waitedFor_ = 0.0f;    // seconds spent waiting for zombies on another floor
    float movingOnFor_ = 0.0f;  // seconds left of walking on after such a wait
    int crossing_ = 0;          // while jumping a gap: the direction held (+1 right, -1 left), else 0
    float crossUntil_ = 0.0f;   // x past which the crossing ends
    float crossingFor_ = 0.0f;  // seconds since the crossing began
    float lastY_ = 0.0f;
    float firingFor_ = 0.0f;  // seconds the trigger has been held
    int settled_ = 0;         // frames in a row without a change of height
    bool finished_ = false;
    const char* doing_ = "";  // the frame's decision, for the trace
    int zombiesSeen_ = 0;
    platform::Vec3 nearestSeen_;
    float reportIn_ = 0.0f;  // seconds to the next report in the trace
    // Looked up once per level (the scene's objects; only what they show is read).
    const void* levelSeen_ = nullptr;
    platform::Ref<MyPlayerController> soldier_;
    platform::Ref<platform::Text> killCounter_, sampleCounter_;
    platform::Ref<platform::Image> healthBar_;
    platform::Ref<platform::GameObject> arrow_;
    platform::Ref<platform::GameObject> helicopter_;
    platform::Ref<platform::Text> ammoText_;
    platform::Ref<platform::Image> ammoImage_;
    const platform::Sprite* pistolPicture_ = nullptr;
    const platform::Sprite* riflePicture_ = nullptr;
    const platform::Sprite* shotgunPicture_ = nullptr;
    float dryFor_[3] = {};     // per weapon (pistol, rifle, shotgun): seconds left it counts as empty
    float switchRest_ = 0.0f;  // seconds before the next weapon switch
    float calmFor_ = 0.0f;     // seconds without a crowd
    // The order the switch key goes through, as seen: the weapon that came after each (-1: not yet seen).
    int nextOf_[3] = {-1, -1, -1};
    int switchedFrom_ = -1;       // the weapon in hand when the last switch was made, until its result shows
    int lastInHand_ = -1;         // the weapon in hand last frame
    float unseenFor_ = 0.0f;      // seconds without a zombie in view
    float searchFor_ = 0.0f;      // seconds left of this leg of the search
    int searchDir_ = 1;           // the leg's direction: +1 right, -1 left
    float atDoorFor_ = 0.0f;      // seconds at the helicopter's door without boarding
    float stepOutFor_ = 0.0f;     // seconds left of stepping out of its door
    float dropStuckFor_ = 0.0f;   // seconds going for a drop without getting closer
    float dropRest_ = 0.0f;       // seconds left of fighting before going for a drop again
    float blastStuckFor_ = 0.0f;  // seconds kept from a blast without getting anywhere
    float blastRest_ = 0.0f;      // seconds left of fighting regardless of barrels near
    float retreatFor_ = 0.0f;     // seconds of backing off left
    float retreatRest_ = 0.0f;    // seconds before backing off is tried again
    float hurtLately_ = 0.0f;     // health bar lost lately, fading
    float lastHealth_ = 1.0f;     // the health bar's fill last frame
    float breakFor_ = 0.0f;       // seconds of breaking out left
    float breakRest_ = 0.0f;      // seconds before the next break out
    int breakDir_ = 1;            // the break out's direction: +1 right, -1 left
    bool breakTurned_ = false;    // the break out met a wall and turned
    // What can show up (pooled objects included), taken once a second; reused.
    float listsIn_ = 0.0f;
    std::vector<platform::Ref<BaseZombieController>> zombies_;
    std::vector<platform::Ref<LootController>> chutes_;
    std::vector<platform::Ref<CollectibleController>> loot_;
    std::vector<platform::Ref<ExampleController>> samples_;
    std::vector<BaseZombieController*> zombieScratch_;
    std::vector<LootController*> chuteScratch_;
    std::vector<CollectibleController*> lootScratch_;
    std::vector<ExampleController*> sampleScratch_;
    std::vector<Hazard> hazards_;        // found once per level
    std::vector<Step> steps_;            // found once per level
    const Step* leavingStep_ = nullptr;  // the step he is getting off, towards leaveAt_
    float leaveAt_ = 0.0f;
    std::vector<platform::Ref<DeadEndController>> barricades_;
    std::vector<platform::Ref<BaseExplosives>> explosives_;
};

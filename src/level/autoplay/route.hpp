#pragma once
#include "platform/core/vec.hpp"

class Autoplay;
class AutoplayControls;
class AutoplayLevelMap;

// How the built-in player gets somewhere along its floor: walking, jumping what a person would jump (a
// pit's dark gap, a trap's slab, a mine or a fire straight ahead; narrow ones early, wide ones late) and
// committing to the jump until it lands past it; caught on an edge that a jump does not free it from, it
// walks the other way for a moment.
class AutoplayRoute {
  public:
    // Forgets the last level's crossing.
    void Reset() { crossing_ = 0; }
    // At the frame's start, as the soldier stands at `me`.
    void Observe(platform::Vec3 me);
    // At the frame's end: where he was, to tell next frame whether he got anywhere.
    void Moved(platform::Vec3 me) {
        lastX_ = me.x;
        lastY_ = me.y;
    }
    float lastX() const { return lastX_; }
    // Seconds of walking without getting anywhere; a stand resets it.
    float& stuckFor() { return stuckFor_; }

    // While in the air over a gap: keeps going until past it and down; true while it does.
    bool Crossing(AutoplayControls& keys, platform::Vec3 me, float dt);
    // Walks towards x (and jumps when the target lies on a ledge above).
    void WalkTo(AutoplayControls& keys, const Autoplay& tune, platform::Vec3 me, platform::Vec3 target,
                float dt);
    // Something to jump on the soldier's floor, its near edge within jumpLead ahead when walking `dir`
    // (+1 right, -1 left): starts a crossing, or stops him short of it while he is off his feet, and
    // returns true; it holds the keys for that itself.
    bool JumpAhead(AutoplayControls& keys, const Autoplay& tune, const AutoplayLevelMap& map,
                   platform::Vec3 me, int dir);

  private:
    float stuckFor_ = 0.0f;
    int stuckJumps_ = 0;       // jumps in a row that did not get him moving
    float reverseFor_ = 0.0f;  // seconds left of walking the other way to get free
    float lastX_ = 0.0f;
    float lastY_ = 0.0f;
    int settled_ = 0;           // frames in a row without a change of height
    int crossing_ = 0;          // while jumping a gap: the direction held (+1 right, -1 left), else 0
    float crossUntil_ = 0.0f;   // x past which the crossing ends
    float crossingFor_ = 0.0f;  // seconds since the crossing began
    bool dropShort_ = false;    // the crossing is a step off a roof's end, to fall straight
    float crossFromY_ = 0.0f;   // his feet's height when the crossing began
    float crossPeak_ = 0.0f;    // the highest they have been since
};

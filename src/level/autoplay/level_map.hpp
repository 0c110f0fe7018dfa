#pragma once
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

class Autoplay;
namespace platform {
class GameObject;
class World;
}  // namespace platform

// The level as the built-in player sees it drawn: the gaps in its floors and what lies on them to be
// jumped (pits, traps, mines, fires), and the one-way steps. Read once per level from the pictures.
class AutoplayLevelMap {
  public:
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

    void Read(platform::World& world, const Autoplay& tune);
    const std::vector<Hazard>& hazards() const { return hazards_; }
    // Something to jump on his floor within reach ahead (or under him) when walking `dir`.
    bool HazardAhead(platform::Vec3 me, int dir, float reach) const;
    // p lies down in a gap of the floor at height floorY.
    bool InPit(platform::Vec3 p, float floorY) const;
    // x lies over the middle of something to jump on the floor at height floorY (what comes down there
    // falls in or sets it off).
    bool OverGap(float x, float floorY) const;
    // p (a goal) hangs over something to jump, within a jump of its floor: true, with *to the x to make
    // for from `me`: on its floor, beyond it (p is touched on the jump over); from higher up, short of it
    // on his side (down first, and jumped from there: a fall from a roof carries him too little way).
    bool OverHazard(platform::Vec3 p, platform::Vec3 me, float* to) const;
    // Standing on a step or roof within `lead` of its end going `dir`, with a pit or the like on the floor
    // below a short fall past that end (a walk off the edge would come down in it): true, with how far
    // past the end its near and far edges lie (metres, going `dir`).
    bool PitPastEdge(platform::Vec3 me, int dir, float lead, float* near, float* far) const;
    // The step the soldier stands on, if any.
    const Step* StepUnder(platform::Vec3 me) const;

  private:
    std::vector<Hazard> hazards_;
    std::vector<Step> steps_;
};

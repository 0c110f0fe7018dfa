#pragma once
#include <vector>

namespace platform {
class Collider;
class GameObject;
class World;
}  // namespace platform

// The stretch of x the soldier can reach, between the level's ends: the solid colliders tagged "DeadEnd"
// that are not part of a barricade (a barricade breaks open; an end never does). A map's ends are its
// outermost columns; short pieces tagged the same way between them (a pit's side walls) do not narrow
// the stretch. A side with no end is open. Ends never move, so they are gathered once, at level start.
class LevelSpan {
  public:
    // Collects the ends of the level now in the world. Allocates; call from a start hook, not per frame.
    void Gather(const platform::World& world);
    bool empty() const { return ends_.empty(); }

    // The reachable stretch seen from x: from the inner face of the outermost end left of x to the inner
    // face of the outermost end right of x (world units; -inf/+inf where a side is open).
    struct Stretch {
        float left;
        float right;
        bool Holds(float x, float halfWidth) const { return x - halfWidth >= left && x + halfWidth <= right; }
        // x moved the least distance that puts [x - halfWidth, x + halfWidth] inside; the middle when
        // the stretch is narrower than the thing.
        float Pull(float x, float halfWidth) const;
    };
    Stretch Around(float x) const;

    // Where to put something of `halfWidth` meant to go `dx` beside `from`: there when it fits inside the
    // stretch, else the same distance on the other side when that fits, else the nearest point inside.
    float Place(float from, float dx, float halfWidth) const;

    // Half the width of an object's colliders (its tree's, inactive ones included) about its own x, in
    // world units; triggers count only with `withTriggers`. `scratch` is reused to spare allocations.
    static float HalfWidthOf(const platform::GameObject& object, bool withTriggers,
                             std::vector<platform::Collider*>& scratch);

  private:
    struct End {
        float min;  // world x of its left face
        float max;  // world x of its right face
    };
    std::vector<End> ends_;
};

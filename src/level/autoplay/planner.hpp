#pragma once
#include <cstddef>
#include <vector>

#include "game/level_grid.hpp"
#include "game/reachability.hpp"
#include "level/scene_grid.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

class AutoplayControls;
namespace platform {
class Camera;
class World;
}  // namespace platform

// The soldier as the planner sees him: where his feet are, how he moves and which physics layers he is
// on (a mask), in the world he is in.
struct AutoplaySoldier {
    platform::World* world = nullptr;
    platform::Vec3 feet;
    Mover mover;
    unsigned layers = 0;
};

// The built-in player's route to a goal off his floor (a raised sample, the helicopter on a roof): the
// part of the level he has seen on screen so far, as the soldier's moves would take him over it (walking,
// jumps, drops, up through one-way steps), and the fastest way to touch the goal. He follows it leg by
// leg: walks to the take-off column, stops there, jumps (or steps off the edge) and steers in the air as
// the route says, tick by tick; after each flight, or when he strays, it plans again.
class AutoplayPlanner {
  public:
    void Reset();
    // At the level's start: room for plans over the whole level (its grid, search and route), so that
    // planning as he plays allocates nothing.
    bool prepared() const { return prepared_; }
    int plansMade() const { return plans_; }
    void Prepare(const AutoplaySoldier& soldier);
    // Widens what he has seen by the camera's view.
    void Look(platform::World& world);
    enum class Step {
        none,     // no route: the goal is not above him, or out of reach of what he has seen
        steered,  // the keys are held for a climb (to its take-off, or the jump)
        walk,     // the route goes on along his floor, across a gap or down: walk to *walkTo by sight
    };
    Step Steer(AutoplayControls& keys, const AutoplaySoldier& soldier, platform::Vec3 goal, float dt,
               platform::Vec3* walkTo);
    // In the air on a planned jump or drop: the other behaviours wait.
    bool Flying() const { return flying_; }
    bool Fly(AutoplayControls& keys, const AutoplaySoldier& soldier, float dt);

  private:
    bool Plan(const AutoplaySoldier& soldier, platform::Vec3 goal);
    float Centre(int column) const { return grid_.Left(column) + grid_.cell() * 0.5f; }
    // The way (-1 left, +1 right) a drop steps off its take-off column's floor.
    int OffSide(const Move& leg) const;
    // The next leg that leaves the floor (a jump or a drop), or the last one.
    std::size_t NextFlight() const;

    // The route's legs, in storage kept from plan to plan.
    class Legs {
      public:
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        const Move& operator[](std::size_t i) const { return moves_[i]; }
        void clear() { count_ = 0; }
        std::vector<Move>& storage() { return moves_; }
        void set_size(std::size_t n) { count_ = n; }

      private:
        std::vector<Move> moves_;
        std::size_t count_ = 0;
    };

    platform::Ref<platform::Camera> camera_;
    bool prepared_ = false;
    int plans_ = 0;
    SceneGridScratch scratch_;
    bool seenAny_ = false;
    platform::Vec2 seenLow_, seenHigh_;  // world units: the corners of what has been on screen
    LevelGrid grid_;
    Reachability reach_;
    Legs route_;
    std::size_t leg_ = 0;
    platform::Vec3 planned_;   // the goal the route leads to
    float nearest_ = 1e9f;     // metres: the nearest he has come to the goal on this route
    float stalledFor_ = 0.0f;  // seconds following the route since he last got a metre nearer
    bool routing_ = false;     // on a route to planned_
    bool givenUp_ = false;     // a route got him nowhere for the goal at givenUpAt_
    platform::Vec3 givenUpAt_;
    float givenUpFor_ = 0.0f;  // seconds left before that goal is planned again
    float replanIn_ = 0.0f;    // seconds to the next plan while following
    bool flying_ = false;
    float flownFor_ = 0.0f;  // seconds since he left the ground
    float liftWait_ = 0.0f;  // seconds since the jump's press, before he left the ground
    float takeOffY_ = 0.0f;  // metres: his feet's height at the take-off
    float takeOffX_ = 0.0f;  // metres: and where along the level
    int failedFlights_ = 0;  // flights in a row that left him where he took off
    int landedFrames_ = 0;   // frames in a row without a change of height after the flight's steer
    float lastY_ = 0.0f;
    float standFor_ = 0.0f;  // seconds standing at the take-off column
};

#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "game/level_grid.hpp"
#include "platform/core/vec.hpp"

// How the soldier moves, in the game's own numbers (see SoldierMover for where they are read).
struct Mover {
    float runSpeed = 0.0f;        // m/s, on the ground and in the air alike (he steers in flight)
    float jumpSpeed = 0.0f;       // m/s upward at take-off
    float gravity = 0.0f;         // m/s^2 downward: the world's pull times his body's gravity scale
    float airPull = 0.0f;         // m/s^2 more downward while he is off the ground, before each step
    float fallSpeedLimit = 0.0f;  // m/s, positive: he never falls faster
    float step = 0.02f;           // s: the physics step his flight is integrated with
    float deadlyFall = 0.0f;      // m: landing this far below where he left the ground kills him
    float height = 0.0f;          // m: his standing body, from the feet up; he is one column wide
};

// Where the soldier stands: the cell his feet are in, right above the cell that holds him (where a
// drawn map puts what stands on a floor).
struct Spot {
    int row = 0;
    int column = 0;
    bool operator==(const Spot&) const = default;
};

// One leg of a route.
struct Move {
    enum class Kind : std::uint8_t {
        walk,          // one column along the floor
        breakThrough,  // one column into a barricade, shot down first
        jump,          // a jump from `from`, landing on `to`
        drop,          // off the edge beside `from`, landing on `to`
    };
    Kind kind = Kind::walk;
    Spot from, to;
    float seconds = 0.0f;  // the leg's time
    // A jump or drop: the run direction (-1 left, 0 none, 1 right) to hold through each tick of flight
    // (Reachability::tick() seconds, one column at a run), from the take-off or the step off the edge.
    std::vector<std::int8_t> steer;
};

// How a search weighs and bounds what it tries.
struct ReachOptions {
    float breakSeconds = 2.0f;   // s a route counts for shooting down a barricade
    float longestFlight = 6.0f;  // s of flight followed before giving up on it
};

// Everywhere the soldier can get to from where he stands: running, jumping (steering in the air as the
// game lets him), dropping off edges, up through one-way steps, through barricades by shooting them
// down; never into a kill zone or by a fall that kills him, never onto what gives way under him. Times
// are the fastest found, in seconds; a route is the moves of that time.
//
// The grid is discretised by columns: a column is crossed in one tick (cell / run speed), and his height
// in flight is integrated step by step as the physics does. He is taken to stand at a column's middle.
//
// Compute may be called again with another grid or start; it reuses its buffers, so a player that plans
// now and then allocates only while its level grows.
class Reachability {
  public:
    Reachability() = default;
    Reachability(const LevelGrid& grid, const Mover& mover, platform::Vec2 feet, ReachOptions options);
    Reachability(const LevelGrid& grid, const Mover& mover, platform::Vec2 feet)
        : Reachability(grid, mover, feet, ReachOptions{}) {}

    // Starts from his feet at `feet` (world units): he drops straight down onto what is under him.
    void Compute(const LevelGrid& grid, const Mover& mover, platform::Vec2 feet, ReachOptions options = {});

    static constexpr float kNever = std::numeric_limits<float>::infinity();

    // Where he starts; false when nothing holds him under his feet (he falls to his death or off the grid).
    bool started() const { return started_; }
    Spot start() const { return start_; }
    float tick() const { return tick_; }

    // Standing spots reached, and the seconds to the nearest; kNever when out of reach.
    float SecondsTo(Spot spot) const;
    bool CanStand(Spot spot) const { return SecondsTo(spot) < kNever; }
    std::vector<Spot> Spots() const;
    // Cells his body passes through, standing or in flight (a pickup there is picked up).
    float SecondsToTouch(int row, int column) const;
    bool Touches(int row, int column) const { return SecondsToTouch(row, column) < kNever; }

    // The fastest route; empty when out of reach or already there.
    std::vector<Move> RouteTo(Spot spot) const;
    // The fastest route to a standing spot from which he touches the cell, then the flight that does,
    // if he touches it only in the air.
    std::vector<Move> RouteToTouch(int row, int column) const;
    // The same into `out`, whose first moves (and their steers' room) are reused: the number of moves,
    // 0 when out of reach. `out` never shrinks, so a caller that plans again and again stops allocating.
    std::size_t RouteToTouch(int row, int column, std::vector<Move>& out) const;
    // The most ticks a steer can have: room to keep for one.
    std::size_t longestSteer() const { return profiles_[0].size(); }

  private:
    struct Air {  // one tick of a flight
        int column;
        int profile;     // 0 a jump, 1 a fall from rest (off an edge, or after a bump of the head)
        int k;           // ticks into the profile
        float base;      // m: the profile's starting height
        int ticks;       // ticks since the take-off
        int parent;      // index in flight_, -1 at the start
        std::int8_t dx;  // the steer that led here
    };
    struct Via {  // how a standing state was reached the fastest
        int from = -1;
        Move::Kind kind = Move::Kind::walk;
        std::vector<std::int8_t> steer;
    };
    struct Touch {
        float seconds = kNever;
        int from = -1;   // standing state it is touched from (in flight when flown >= 0)
        int flown = -1;  // -1: standing there; else 0 jump, 1 step off left, 2 step off right
    };

    void MakeProfiles();
    int StateOf(int row, int column) const { return row * grid_.columns() + column; }
    Spot SpotOf(int state) const;
    float FeetOf(int state) const;
    bool Fits(int column, float feet, bool breakableStops) const;
    bool OverlapsKind(int column, float feet, LevelGrid::Kind kind) const;
    // The cell whose top is at `feet` (within a centimetre) holding him in the column, or -1.
    int SupportAt(int column, float feet) const;
    int HighestSupportBetween(int column, float high, float low) const;
    // Where a tick's fall from `high` to `low` in the column, steered by dx, lands him: state or -1.
    int LandingBetween(int column, int dx, float high, float low) const;
    float CeilingBetween(int column, float headLow, float headHigh) const;
    float ProfileY(int profile, int k) const;
    void TouchBody(int column, float feet, float seconds, int from, int flown);
    void Relax(int state, float seconds, int from, Move::Kind kind, const std::vector<std::int8_t>& steer);
    // Flies from standing state `from` (flown: 0 a jump, 1 off the left edge, 2 off the right edge),
    // tick by tick, every steer at every tick, earliest first, into flight_; calls `onLand(state, ticks,
    // node)` for each landing that neither kills him nor is off the grid, and marks in safe_ the ticks of
    // flight that lead to one (a tick on the way to his death touches nothing).
    template <class OnLand>
    void Fly(int from, int flown, OnLand onLand) const;
    // A flight of the search from a standing state reached in `seconds`: its landings and touches.
    void FlyFrom(int from, int flown, float seconds);
    float FeetOf(const Air& a) const { return a.base + ProfileY(a.profile, a.k); }
    bool BodyCovers(float feet, int row) const;
    // The steers from the take-off to flight_[node], into steer_.
    const std::vector<std::int8_t>& SteerTo(int node) const;
    // The route to standing state `state` into out[first...]: the index past its last move, or `first`.
    std::size_t RouteInto(int state, std::vector<Move>& out, std::size_t first) const;
    static void Put(std::vector<Move>& out, std::size_t at, Move::Kind kind, Spot from, Spot to,
                    float seconds, const std::vector<std::int8_t>& steer);
    // The set of air states a flight has been through, as open addressing over keys (never 0) stamped
    // with the flight they were put in by: a new flight forgets the last one's by a new stamp.
    bool SeeOnce(std::uint64_t key) const;

    LevelGrid grid_;
    Mover mover_;
    ReachOptions options_;
    float tick_ = 0.0f;
    bool started_ = false;
    Spot start_;
    int startState_ = -1;
    std::vector<float> profiles_[2];  // height gained at each tick, m
    std::vector<float> best_;         // per standing state (the cell holding him), seconds
    std::vector<Via> via_;
    std::vector<bool> done_;
    std::vector<Touch> touch_;         // per cell
    mutable std::vector<Air> flight_;  // scratch of Fly
    mutable std::vector<bool> safe_;
    mutable std::vector<std::pair<std::uint64_t, std::uint32_t>> seen_;
    mutable std::size_t seenCount_ = 0;
    mutable std::uint32_t stamp_ = 0;
    mutable std::vector<std::int8_t> steer_;    // scratch of SteerTo
    const std::vector<std::int8_t> noSteer_{};  // braces: clang deletes the default constructor without them
    std::vector<std::pair<float, int>> heap_;
};

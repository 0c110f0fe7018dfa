#include "level/autoplay/planner.hpp"

#include <algorithm>
#include <cmath>

#include "level/autoplay/controls.hpp"
#include "level/scene_grid.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"

namespace {
constexpr float kCell = 0.5f;        // metres: the grid's cells, on the drawn maps' lattice
constexpr float kReplan = 2.0f;      // seconds between plans while following a route
constexpr float kOnFloor = 0.8f;     // metres: a goal within this height of his feet is on his floor
constexpr float kOneJump = 1.3f;     // metres: a goal no higher over his feet is walked and jumped to
constexpr float kAtTakeOff = 0.08f;  // metres from a take-off column's middle that count as there
constexpr float kSettle = 0.15f;     // seconds standing still at a take-off before it
constexpr float kStalled = 8.0f;     // seconds on a route without getting a metre nearer
constexpr float kNoLift = 0.5f;      // seconds after a jump's press that he should be off his feet
constexpr int kCaughtFrames = 20;    // frames at one height that end a flight before its last tick
constexpr float kRetry = 6.0f;       // seconds by sight after that before the goal is planned again
constexpr float kHeadroom = 2.5f;    // metres of air taken to be over the top of the view
}  // namespace

void AutoplayPlanner::Reset() {
    camera_ = nullptr;
    prepared_ = false;
    seenAny_ = false;
    route_.clear();
    leg_ = 0;
    flying_ = false;
    replanIn_ = 0.0f;
    nearest_ = 1e9f;
    stalledFor_ = 0.0f;
    givenUp_ = false;
    routing_ = false;
    failedFlights_ = 0;
}

void AutoplayPlanner::Prepare(const AutoplaySoldier& soldier) {
    prepared_ = true;
    // The level's extent: every collider's box, with the headroom a plan takes over what it has seen.
    std::vector<platform::Collider*>& colliders = scratch_.colliders;
    colliders.clear();
    soldier.world->FindObjectsOfType(colliders);
    if (colliders.empty()) return;
    platform::Vec2 lo = colliders.front()->bounds().min(), hi = colliders.front()->bounds().max();
    for (const platform::Collider* c : colliders) {
        lo = {std::min(lo.x, c->bounds().min().x), std::min(lo.y, c->bounds().min().y)};
        hi = {std::max(hi.x, c->bounds().max().x), std::max(hi.y, c->bounds().max().y)};
    }
    const int left = static_cast<int>(std::floor(lo.x / kCell)) - 1;
    const int bottom = static_cast<int>(std::floor(lo.y / kCell)) - 1;
    const int columns = static_cast<int>(std::ceil(hi.x / kCell)) + 1 - left;
    const int rows = static_cast<int>(std::ceil((hi.y + kHeadroom) / kCell)) + 1 - bottom;
    grid_.Reset(rows, columns, kCell, {static_cast<float>(left) * kCell, static_cast<float>(bottom) * kCell});
    AddSceneToGrid(*soldier.world, grid_, soldier.layers, scratch_);
    // A search over all of it sizes the search's own lists; a route may walk every column twice.
    reach_.Compute(grid_, soldier.mover, {soldier.feet.x, soldier.feet.y});
    std::vector<Move>& moves = route_.storage();
    moves.resize(static_cast<std::size_t>(columns) * 2);
    for (Move& m : moves)
        m.steer.reserve(reach_.longestSteer());
    route_.clear();
}

void AutoplayPlanner::Look(platform::World& world) {
    if (!camera_) camera_ = platform::Camera::main(world);
    const platform::Camera* camera = camera_.get();
    if (!camera) return;
    const platform::Vec3 at = camera->transform().position();
    const float halfHeight = camera->orthographicSize, halfWidth = halfHeight * camera->aspect();
    const platform::Vec2 low{at.x - halfWidth, at.y - halfHeight}, high{at.x + halfWidth, at.y + halfHeight};
    if (!seenAny_) {
        seenLow_ = low;
        seenHigh_ = high;
        seenAny_ = true;
        return;
    }
    seenLow_ = {std::min(seenLow_.x, low.x), std::min(seenLow_.y, low.y)};
    seenHigh_ = {std::max(seenHigh_.x, high.x), std::max(seenHigh_.y, high.y)};
}

bool AutoplayPlanner::Plan(const AutoplaySoldier& soldier, platform::Vec3 goal) {
    route_.clear();
    leg_ = 0;
    planned_ = goal;
    replanIn_ = kReplan;
    if (!seenAny_) return false;
    ++plans_;
    // The seen part of the level on the maps' lattice through the origin.
    const int left = static_cast<int>(std::floor(seenLow_.x / kCell));
    const int bottom = static_cast<int>(std::floor(seenLow_.y / kCell));
    const int columns = static_cast<int>(std::ceil(seenHigh_.x / kCell)) - left;
    // Above what he has seen is taken for open air, room for him to stand on the highest floor seen.
    const int rows = static_cast<int>(std::ceil((seenHigh_.y + kHeadroom) / kCell)) - bottom;
    if (columns <= 0 || rows <= 0) return false;
    grid_.Reset(rows, columns, kCell, {static_cast<float>(left) * kCell, static_cast<float>(bottom) * kCell});
    AddSceneToGrid(*soldier.world, grid_, soldier.layers, scratch_);
    reach_.Compute(grid_, soldier.mover, {soldier.feet.x, soldier.feet.y});
    if (!reach_.started()) return false;
    // The goal's own cell, else the one above it (a pickup drawn from its foot).
    const int row = grid_.RowAt(goal.y + kCell * 0.5f), column = grid_.ColumnAt(goal.x);
    for (const int r : {row, row - 1}) {
        route_.set_size(reach_.RouteToTouch(r, column, route_.storage()));
        if (!route_.empty()) return true;
    }
    return false;
}

int AutoplayPlanner::OffSide(const Move& leg) const {
    // The side of the take-off column with nothing under it to stand on.
    const int below = leg.from.row + 1;
    const auto holds = [&](int column) {
        constexpr std::uint8_t kHolds = LevelGrid::solid | LevelGrid::oneWay | LevelGrid::breakable;
        return grid_.Inside(below, column) && (grid_.At(below, column).kinds & kHolds) != 0;
    };
    const bool left = !holds(leg.from.column - 1), right = !holds(leg.from.column + 1);
    if (left != right) return left ? -1 : 1;
    return leg.to.column >= leg.from.column ? 1 : -1;
}

std::size_t AutoplayPlanner::NextFlight() const {
    std::size_t i = leg_;
    while (i + 1 < route_.size() &&
           (route_[i].kind == Move::Kind::walk || route_[i].kind == Move::Kind::breakThrough))
        ++i;
    return i;
}

AutoplayPlanner::Step AutoplayPlanner::Steer(AutoplayControls& keys, const AutoplaySoldier& soldier,
                                             platform::Vec3 goal, float dt, platform::Vec3* walkTo) {
    const platform::Vec3 me = soldier.feet;
    // Only a goal higher than one jump needs a route (planning takes room on the heap, so it is kept for
    // that); a route begun goes on up to the goal's floor. On his floor, a step up or below it he walks
    // and jumps by sight.
    const auto same = [](platform::Vec3 a, platform::Vec3 b) {
        return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) < 0.5f;
    };
    const float up = goal.y - me.y;
    if (!same(goal, planned_)) routing_ = false;
    // A goal below him (off the roof he stands on) is planned too: the way down is by an edge.
    const bool below = up < -kOnFloor;
    if ((!below && up <= kOnFloor) || (!below && !routing_ && up <= kOneJump)) {
        route_.clear();
        routing_ = false;
        return Step::none;
    }
    // A route that gets him no nearer while he follows it (the plan and the ground disagree) is given up
    // for that goal for a while: he goes for it by sight, then plans afresh from wherever that took him.
    // Time spent fighting on the way is no time on the route.
    if (givenUp_ && same(goal, givenUpAt_)) {
        givenUpFor_ -= dt;
        if (givenUpFor_ > 0.0f) return Step::none;
    }
    givenUp_ = false;
    const float away = std::fabs(goal.x - me.x) + std::fabs(goal.y - me.y);
    if (away < nearest_ - 1.0f || !same(goal, planned_)) {
        nearest_ = away;
        stalledFor_ = 0.0f;
    } else if ((stalledFor_ += dt) > kStalled) {
        givenUp_ = true;
        givenUpAt_ = goal;
        givenUpFor_ = kRetry;
        nearest_ = 1e9f;
        stalledFor_ = 0.0f;
        route_.clear();
        return Step::none;
    }
    replanIn_ -= dt;
    const bool moved = std::fabs(goal.x - planned_.x) + std::fabs(goal.y - planned_.y) > 0.5f;
    if (route_.empty() || leg_ >= route_.size() || moved || replanIn_ <= 0.0f) {
        routing_ = Plan(soldier, goal);
        if (!routing_) return Step::none;
    }
    const std::size_t next = NextFlight();
    const Move& leg = route_[next];
    const bool flight = leg.kind == Move::Kind::jump || leg.kind == Move::Kind::drop;
    if (!flight || leg.to.row >= leg.from.row) {
        // Along his floor, across a gap or down: walked by sight (which keeps a margin at gaps that the
        // plan does not), towards where the leg ends.
        // A drop is walked off the edge it leaves by (its landing may lie back under that floor).
        const float x = leg.kind == Move::Kind::drop
                            ? Centre(leg.from.column) + static_cast<float>(OffSide(leg)) * grid_.cell() * 2.0f
                            : Centre(leg.to.column);
        *walkTo = {x, me.y, me.z};
        if (std::fabs(walkTo->x - me.x) < 0.3f) route_.clear();  // there: plan again from here
        return Step::walk;
    }
    // A climb: to the take-off column's middle, still, then the jump as planned.
    const float dx = Centre(leg.from.column) - me.x;
    keys.Hold(platform::Key::lctrl, false);
    if (std::fabs(dx) > kAtTakeOff) {
        keys.Hold(platform::Key::right, dx > 0.0f);
        keys.Hold(platform::Key::left, dx < 0.0f);
        standFor_ = 0.0f;
        return Step::steered;
    }
    keys.Hold(platform::Key::right, false);
    keys.Hold(platform::Key::left, false);
    // Off his feet the jump would be lost: stand still a moment first.
    standFor_ = std::fabs(me.y - lastY_) < 0.002f ? standFor_ + dt : 0.0f;
    lastY_ = me.y;
    if (standFor_ < kSettle) return Step::steered;
    leg_ = next;
    flying_ = true;
    flownFor_ = 0.0f;
    liftWait_ = 0.0f;
    takeOffY_ = me.y;
    takeOffX_ = me.x;
    landedFrames_ = 0;
    if (leg.kind == Move::Kind::jump) keys.Tap(platform::Key::space);
    Fly(keys, soldier, 0.0f);
    return Step::steered;
}

bool AutoplayPlanner::Fly(AutoplayControls& keys, const AutoplaySoldier& soldier, float dt) {
    if (!flying_ || leg_ >= route_.size()) {
        flying_ = false;
        return false;
    }
    const Move& leg = route_[leg_];
    const float y = soldier.feet.y;
    // The flight's ticks count from when he leaves the ground (a jump pressed now lifts him a frame or
    // two later); past its last tick he keeps the last way steered until he is down.
    if (flownFor_ > 0.0f || std::fabs(y - takeOffY_) > 0.002f || leg.kind == Move::Kind::drop) {
        flownFor_ += dt;
    } else if ((liftWait_ += dt) > kNoLift) {
        // The jump did not lift him (his feet were on no floor the game counts): plan again.
        flying_ = false;
        route_.clear();
        return false;
    }
    const float tick = reach_.tick();
    const int k = tick > 0.0f ? static_cast<int>(flownFor_ / tick) : 0;
    const int ticks = static_cast<int>(leg.steer.size());
    const int steer = ticks == 0 ? 0 : leg.steer[static_cast<std::size_t>(std::min(k, ticks - 1))];
    keys.Hold(platform::Key::lctrl, false);
    keys.Hold(platform::Key::right, steer > 0);
    keys.Hold(platform::Key::left, steer < 0);
    landedFrames_ = std::fabs(y - lastY_) < 0.002f ? landedFrames_ + 1 : 0;
    lastY_ = y;
    // Held at one height mid-flight (caught on a step's corner: he is wider than the plan's column), the
    // flight is over too. Two in a row that got him nowhere: the goal is left to sight for a while.
    const bool caught = k < ticks && landedFrames_ >= kCaughtFrames;
    if ((k >= ticks && landedFrames_ >= 3) || caught || flownFor_ > 6.0f) {
        flying_ = false;
        route_.clear();  // landed: the next plan starts from where he is
        const bool nowhere = std::fabs(soldier.feet.x - takeOffX_) < 0.5f && std::fabs(y - takeOffY_) < 0.5f;
        failedFlights_ = nowhere ? failedFlights_ + 1 : 0;
        if (failedFlights_ >= 2) {
            failedFlights_ = 0;
            givenUp_ = true;
            givenUpAt_ = planned_;
            givenUpFor_ = kRetry;
        }
    }
    return true;
}

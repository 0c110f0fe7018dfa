/*
 * Finds where a runner can get to from a starting point and how fast, by a shortest-time search
 * (Dijkstra's algorithm) over the cells that can hold him up. Compute settles these cells in order
 * of time; from each it tries walking, breaking through, dropping off an edge and jumping, with
 * Fly simulating the airborne moves tick by tick. Each cell remembers the move that reached it,
 * and the route queries follow these links back to the start. Queries need a finished Compute, and
 * RouteToTouch, though const, rewrites the shared flight buffers, so calls on one object must not
 * overlap.
 */
#include "game/reachability.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Heights within a centimetre are the same: a floor's top and the feet standing on it.
constexpr float kSame = 0.01f;
constexpr int kJump = 0;
constexpr int kFall = 1;
// One-way floors are in kHolds but not in kStops: he rises through them and can land on them.
constexpr std::uint8_t kStops = LevelGrid::solid | LevelGrid::breakable;
constexpr std::uint8_t kHolds = LevelGrid::solid | LevelGrid::oneWay | LevelGrid::breakable;
}  // namespace

Reachability::Reachability(const LevelGrid& grid, const Mover& mover, platform::Vec2 feet,
                           ReachOptions options) {
    Compute(grid, mover, feet, options);
}

// A state numbers the cell that holds him up, row by row; its spot is the cell above. With 10
// columns, state 57 is row 5, column 7, and its spot is row 4, column 7.
Spot Reachability::SpotOf(int state) const {
    return {state / grid_.columns() - 1, state % grid_.columns()};
}

float Reachability::FeetOf(int state) const {
    const int row = state / grid_.columns();
    return grid_.Bottom(row) + grid_.At(row, state % grid_.columns()).hi * grid_.cell();
}

void Reachability::MakeProfiles() {
    // His height over time as the physics integrates it: the extra pull and the speed limit before each
    // step, then the world's gravity, then the move (semi-implicit, as Box2D steps a body).
    const int ticks = static_cast<int>(std::ceil(options_.longestFlight / tick_)) + 1;
    for (int p = 0; p < 2; ++p) {
        std::vector<float>& out = profiles_[p];
        out.assign(static_cast<std::size_t>(ticks), 0.0f);
        float v = p == kJump ? mover_.jumpSpeed : 0.0f;
        float y = 0.0f, t = 0.0f;
        float previousY = 0.0f, previousT = 0.0f;
        for (int k = 1; k < ticks; ++k) {
            const float at = static_cast<float>(k) * tick_;
            // A tick need not end on a physics step, so the height is taken between the last two
            // steps. With a step of 0.02 and a tick of 0.25, thirteen steps reach 0.26 and f is
            // (0.25 - 0.24) / 0.02 = 0.5.
            while (t < at) {
                previousY = y;
                previousT = t;
                v = std::max(v - mover_.airPull * mover_.step, -mover_.fallSpeedLimit);
                v -= mover_.gravity * mover_.step;
                y += v * mover_.step;
                t += mover_.step;
            }
            const float f = t > previousT ? (at - previousT) / (t - previousT) : 1.0f;
            out[static_cast<std::size_t>(k)] = previousY + (y - previousY) * f;
        }
    }
}

float Reachability::ProfileY(int profile, int k) const {
    return profiles_[profile][static_cast<std::size_t>(k)];
}

// The centimetre taken off both ends keeps the floor he stands on from blocking him: at 2.0 with a
// height of 1.8 he is tested from 2.01 to 3.79. A column outside the grid never fits.
bool Reachability::Fits(int column, float feet, bool breakableStops) const {
    if (column < 0 || column >= grid_.columns()) return false;
    const std::uint8_t stops = breakableStops ? kStops : static_cast<std::uint8_t>(LevelGrid::solid);
    const float lo = feet + kSame, hi = feet + mover_.height - kSame;
    for (int r = grid_.RowAt(hi); r <= grid_.RowAt(lo); ++r) {
        const LevelGrid::Cell& c = grid_.At(r, column);
        if (!(c.kinds & stops)) continue;
        const float bottom = grid_.Bottom(r);
        if (bottom + c.lo * grid_.cell() < hi && bottom + c.hi * grid_.cell() > lo) return false;
    }
    return true;
}

bool Reachability::OverlapsKind(int column, float feet, LevelGrid::Kind kind) const {
    for (int r = grid_.RowAt(feet + mover_.height - kSame); r <= grid_.RowAt(feet + kSame); ++r)
        if (grid_.Has(r, column, kind)) return true;
    return false;
}

// Feet on the border of two rows may round into either, so both are tried; -1 means that nothing
// within a centimetre of the feet holds him.
int Reachability::SupportAt(int column, float feet) const {
    for (const int r : {grid_.RowAt(feet - kSame), grid_.RowAt(feet + kSame)}) {
        const LevelGrid::Cell& c = grid_.At(r, column);
        if (!grid_.Inside(r, column) || !(c.kinds & kHolds) || c.lo > c.hi) continue;
        if (std::fabs(grid_.Bottom(r) + c.hi * grid_.cell() - feet) <= kSame) return StateOf(r, column);
    }
    return -1;
}

// Row numbers grow downwards, so the first match is the highest floor.
int Reachability::HighestSupportBetween(int column, float high, float low) const {
    for (int r = std::max(grid_.RowAt(high + kSame), 0); r <= std::min(grid_.RowAt(low), grid_.rows() - 1);
         ++r) {
        const LevelGrid::Cell& c = grid_.At(r, column);
        if (!(c.kinds & kHolds) || c.lo > c.hi) continue;
        const float top = grid_.Bottom(r) + c.hi * grid_.cell();
        if (top <= high + kSame && top >= low) return StateOf(r, column);
    }
    return -1;
}

int Reachability::LandingBetween(int column, int dx, float high, float low) const {
    if (const int land = HighestSupportBetween(column, high, low); land >= 0) return land;
    // Moving on, the leading half of him catches the edge of the next column's floor: he stands on it.
    if (dx == 0 || !Fits(column + dx, high, true)) return -1;
    return HighestSupportBetween(column + dx, high, low);
}

// Searches upwards, so the lowest obstacle is met first; kNever means the head is free.
float Reachability::CeilingBetween(int column, float headLow, float headHigh) const {
    for (int r = grid_.RowAt(headLow); r >= grid_.RowAt(headHigh); --r) {
        const LevelGrid::Cell& c = grid_.At(r, column);
        if (!(c.kinds & kStops) || c.lo > c.hi) continue;
        const float bottom = grid_.Bottom(r) + c.lo * grid_.cell();
        if (bottom >= headLow - kSame && bottom < headHigh) return bottom;
    }
    return kNever;
}

// `flown` tells how the cell is touched: -1 standing on `from`, 0 in a jump from it, 1 in a drop
// off its left side, 2 off its right. RouteToTouch repeats the flight from these two values.
void Reachability::TouchBody(int column, float feet, float seconds, int from, int flown) {
    for (int r = grid_.RowAt(feet + mover_.height - kSame); r <= grid_.RowAt(feet + kSame); ++r) {
        if (!grid_.Inside(r, column)) continue;
        Touch& t = touch_[static_cast<std::size_t>(r * grid_.columns() + column)];
        if (seconds < t.seconds) t = {seconds, from, flown};
    }
}

void Reachability::Relax(int state, float seconds, int from, Move::Kind kind,
                         const std::vector<std::int8_t>& steer) {
    const auto s = static_cast<std::size_t>(state);
    if (done_[s] || seconds >= best_[s]) return;
    best_[s] = seconds;
    via_[s].from = from;
    via_[s].kind = kind;
    via_[s].steer.assign(steer.begin(), steer.end());
    // Times are negated because the standard heap keeps the largest on top. A slower entry of the
    // same state stays in the heap and is skipped through done_ when popped.
    heap_.emplace_back(-seconds, state);
    std::push_heap(heap_.begin(), heap_.end());
}

// Gives one sideways choice (-1, 0 or 1) per tick, without the root, which is where the flight
// starts. The result is a shared buffer that the next call overwrites, so callers copy it.
const std::vector<std::int8_t>& Reachability::SteerTo(int node) const {
    steer_.clear();
    for (int n = node; n >= 0 && flight_[static_cast<std::size_t>(n)].parent >= 0;
         n = flight_[static_cast<std::size_t>(n)].parent)
        steer_.push_back(flight_[static_cast<std::size_t>(n)].dx);
    std::reverse(steer_.begin(), steer_.end());
    return steer_;
}

// A hash table with linear probing, true when the key is new to this flight. The mask needs a
// power-of-two size, which 1024 and doubling give, and the free half makes every probe end. With
// 512 keys in 1024 slots, the next call grows it to 2048.
bool Reachability::SeeOnce(std::uint64_t key) const {
    // Kept at most half full; grown (the only allocation) when a flight goes through more states than
    // any before it.
    if (seen_.empty() || (seenCount_ + 1) * 2 > seen_.size()) {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> old;
        old.swap(seen_);
        seen_.assign(std::max<std::size_t>(1024, old.size() * 2), {0, 0});
        seenCount_ = 0;
        for (const auto& [k, s] : old)
            if (k != 0 && s == stamp_) SeeOnce(k);
    }
    const std::size_t mask = seen_.size() - 1;
    for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> 20 & mask;; i = (i + 1) & mask) {
        auto& slot = seen_[i];
        if (slot.second != stamp_ || slot.first == 0) {
            slot = {key, stamp_};
            ++seenCount_;
            return true;
        }
        if (slot.first == key) return false;
    }
}

// Has to span the same rows as TouchBody, or RouteToTouch would miss the cell recorded there.
bool Reachability::BodyCovers(float feet, int row) const {
    return row >= grid_.RowAt(feet + mover_.height - kSame) && row <= grid_.RowAt(feet + kSame);
}

// Searches breadth-first: each child is one tick later than its parent, so the first visit to an
// air state is also its fastest. `onLand` gets the landing state, the ticks and a node that exists
// only during the call. Afterwards safe_ marks the nodes that lead to a landing he survives.
template <class OnLand>
void Reachability::Fly(int from, int flown, OnLand onLand) const {
    const float takeoff = FeetOf(from);
    const int column = from % grid_.columns();
    flight_.clear();
    // A new stamp forgets the last flight's states (a wrap of the stamp clears the table for real).
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), std::pair<std::uint64_t, std::uint32_t>{0, 0});
        stamp_ = 1;
    }
    seenCount_ = 0;
    safe_.clear();
    const int first = flown == 0 ? column : flown == 1 ? column - 1 : column + 1;
    flight_.push_back({first, flown == 0 ? kJump : kFall, 0, takeoff, 0, -1, 0});
    const int lastTick = static_cast<int>(profiles_[0].size()) - 1;
    const float floor = grid_.Bottom(grid_.rows() - 1) - mover_.height;
    // The base goes in as thousandths plus 2^30, to stay positive: 2.5 gives 2500 + 1073741824.
    // The tick k has bits 32 to 42, so it must stay below 2048. Column + 1 keeps the key from
    // being 0, which SeeOnce reads as an empty slot.
    const auto key = [](int c, int p, int k, float base) {
        const auto b = static_cast<std::uint64_t>(std::llround(base * 1000.0f) + (1LL << 30));
        return (static_cast<std::uint64_t>(c + 1) << 44) ^ (static_cast<std::uint64_t>(p) << 43) ^
               (static_cast<std::uint64_t>(k) << 32) ^ b;
    };
    for (std::size_t i = 0; i < flight_.size(); ++i) {
        // A copy, since push_back below may move the vector's storage.
        const Air a = flight_[i];
        const float y = FeetOf(a);
        if (a.k >= lastTick) continue;
        const float next = a.base + ProfileY(a.profile, a.k + 1);
        for (const std::int8_t dx : {std::int8_t{0}, std::int8_t{-1}, std::int8_t{1}}) {
            const int c = a.column + dx;
            if (dx != 0 && !Fits(c, y, true)) continue;
            Air n{c, a.profile, a.k + 1, a.base, a.ticks + 1, static_cast<int>(i), dx};
            if (next > y) {
                // A bump of the head stops the rise; he falls from there.
                const float ceiling = CeilingBetween(c, y + mover_.height, next + mover_.height);
                // A ceiling at 5.0 and a height of 1.8 put his feet at 3.2, at the start of the
                // fall profile.
                if (ceiling < kNever)
                    n = {c, kFall, 0, ceiling - mover_.height, a.ticks + 1, static_cast<int>(i), dx};
            } else if (const int land = LandingBetween(c, dx, y, next); land >= 0) {
                const int at = land % grid_.columns();
                const float feet = FeetOf(land);
                // Depth counts from the take-off, not from the top of the jump: from 10 down to 4
                // is 6, deadly with a limit of 5.
                const bool deadly =
                    takeoff - feet > mover_.deadlyFall || OverlapsKind(at, feet, LevelGrid::kill);
                if (deadly && at == c) continue;  // he lands there, to his death
                if (!deadly) {
                    flight_.push_back(n);  // for the steer back to the take-off
                    onLand(land, n.ticks, static_cast<int>(flight_.size()) - 1);
                    flight_.pop_back();
                    safe_.resize(flight_.size(), false);
                    safe_[i] = true;
                    continue;
                }
                // Only his edge caught that floor: he falls on past it.
            }
            const float feet = n.base + ProfileY(n.profile, n.k);
            if (feet < floor || OverlapsKind(c, feet, LevelGrid::kill)) continue;
            if (!SeeOnce(key(c, n.profile, n.k, n.base))) continue;
            flight_.push_back(n);
        }
    }
    safe_.resize(flight_.size(), false);
    // Children come after their parents in flight_, so one backward pass carries the mark to every
    // ancestor; node 0 has no parent and is left out.
    for (std::size_t i = flight_.size(); i-- > 1;)
        if (safe_[i]) safe_[static_cast<std::size_t>(flight_[i].parent)] = true;
}

void Reachability::FlyFrom(int from, int flown, float seconds) {
    const Move::Kind kind = flown == 0 ? Move::Kind::jump : Move::Kind::drop;
    Fly(from, flown, [&](int state, int ticks, int node) {
        Relax(state, seconds + static_cast<float>(ticks) * tick_, from, kind, SteerTo(node));
    });
    // Cells passed only on the way to a death do not count as touched.
    for (std::size_t i = 0; i < flight_.size(); ++i)
        if (safe_[i])
            TouchBody(flight_[i].column, FeetOf(flight_[i]),
                      seconds + static_cast<float>(flight_[i].ticks) * tick_, from, flown);
}

void Reachability::Compute(const LevelGrid& grid, const Mover& mover, platform::Vec2 feet,
                           ReachOptions options) {
    grid_ = grid;
    mover_ = mover;
    options_ = options;
    // One tick is the time to run one column: a cell of 0.5 at speed 2 gives 0.25 seconds. The
    // lower bound keeps a speed of 0 from dividing by zero.
    tick_ = grid_.cell() / std::max(mover_.runSpeed, 0.01f);
    MakeProfiles();
    const auto cells = static_cast<std::size_t>(grid_.rows()) * static_cast<std::size_t>(grid_.columns());
    best_.assign(cells, kNever);
    // Never shrunk: each state's steer keeps its room from one search to the next.
    if (via_.size() < cells) via_.resize(cells);
    for (std::size_t s = 0; s < cells; ++s) {
        via_[s].from = -1;
        via_[s].steer.clear();
        via_[s].steer.reserve(longestSteer());
    }
    done_.assign(cells, false);
    touch_.assign(cells, Touch{});
    heap_.clear();
    // A state is pushed once for each time it is reached faster: room for a few each, kept.
    if (heap_.capacity() < cells * 4) heap_.reserve(cells * 4);
    started_ = false;
    startState_ = -1;

    // He drops straight onto what is under his feet.
    const int column = grid_.ColumnAt(feet.x);
    // On this return and the one below every best_ is still kNever, so the queries find nothing
    // reachable.
    if (column < 0 || column >= grid_.columns()) return;
    startState_ = HighestSupportBetween(column, feet.y, grid_.Bottom(grid_.rows() - 1) - 1.0f);
    if (startState_ < 0 || feet.y - FeetOf(startState_) > mover_.deadlyFall ||
        OverlapsKind(column, FeetOf(startState_), LevelGrid::kill))
        return;
    started_ = true;
    start_ = SpotOf(startState_);
    Relax(startState_, 0.0f, -1, Move::Kind::walk, {});

    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end());
        const auto [negative, state] = heap_.back();
        heap_.pop_back();
        const auto s = static_cast<std::size_t>(state);
        if (done_[s]) continue;
        // The first pop has the least time only while no move takes negative time, so breakSeconds
        // must not be negative.
        done_[s] = true;
        const float seconds = -negative;
        const float y = FeetOf(state);
        const int c = state % grid_.columns();
        TouchBody(c, y, seconds, state, -1);
        for (const int dx : {-1, 1}) {
            const int side = c + dx;
            const bool clear = Fits(side, y, true);
            if (!clear && !Fits(side, y, false)) continue;
            const int support = SupportAt(side, y);
            if (support >= 0) {
                // Breaking is paid for on entering a barricade, not again inside it. With a tick
                // of 0.25 and breakSeconds of 3, a barricade two columns thick costs 3.25 and then
                // 0.25.
                const bool breaks = !clear && !OverlapsKind(c, y, LevelGrid::breakable);
                Relax(support, seconds + tick_ + (breaks ? options_.breakSeconds : 0.0f), state,
                      clear ? Move::Kind::walk : Move::Kind::breakThrough, {});
            } else if (clear) {
                FlyFrom(state, dx < 0 ? 1 : 2, seconds);
            }
        }
        FlyFrom(state, 0, seconds);
    }
}

float Reachability::SecondsTo(Spot spot) const {
    const int row = spot.row + 1;
    if (!grid_.Inside(row, spot.column)) return kNever;
    return best_[static_cast<std::size_t>(StateOf(row, spot.column))];
}

std::vector<Spot> Reachability::Spots() const {
    std::vector<Spot> out;
    for (std::size_t s = 0; s < best_.size(); ++s)
        if (best_[s] < kNever) out.push_back(SpotOf(static_cast<int>(s)));
    return out;
}

float Reachability::SecondsToTouch(int row, int column) const {
    if (!grid_.Inside(row, column)) return kNever;
    return touch_[static_cast<std::size_t>(row * grid_.columns() + column)].seconds;
}

void Reachability::Put(std::vector<Move>& out, std::size_t at, Move::Kind kind, Spot from, Spot to,
                       float seconds, const std::vector<std::int8_t>& steer) {
    if (at >= out.size()) out.resize(at + 1);
    Move& m = out[at];
    m.kind = kind;
    m.from = from;
    m.to = to;
    m.seconds = seconds;
    m.steer.assign(steer.begin(), steer.end());
}

// Follows via_ back from `state`, so the moves come out last first and are reversed from `first`
// on. Returns the end of the route; moves beyond it in `out` are left from earlier use, so callers
// go by the returned count.
std::size_t Reachability::RouteInto(int state, std::vector<Move>& out, std::size_t first) const {
    if (best_[static_cast<std::size_t>(state)] == kNever) return first;
    std::size_t n = first;
    while (state != startState_) {
        const Via& v = via_[static_cast<std::size_t>(state)];
        const float seconds =
            best_[static_cast<std::size_t>(state)] - best_[static_cast<std::size_t>(v.from)];
        Put(out, n++, v.kind, SpotOf(v.from), SpotOf(state), seconds, v.steer);
        state = v.from;
    }
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first),
                 out.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
}

// An empty route means that he starts there or that the spot cannot be reached; SecondsTo gives 0
// for the first and kNever for the second.
std::vector<Move> Reachability::RouteTo(Spot spot) const {
    std::vector<Move> route;
    const int row = spot.row + 1;
    if (!grid_.Inside(row, spot.column)) return route;
    route.resize(RouteInto(StateOf(row, spot.column), route, 0));
    return route;
}

std::vector<Move> Reachability::RouteToTouch(int row, int column) const {
    std::vector<Move> route;
    route.resize(RouteToTouch(row, column, route));
    return route;
}

std::size_t Reachability::RouteToTouch(int row, int column, std::vector<Move>& out) const {
    if (!Touches(row, column)) return 0;
    const Touch& t = touch_[static_cast<std::size_t>(row * grid_.columns() + column)];
    std::size_t n = RouteInto(t.from, out, 0);
    if (t.flown < 0) return n;
    // The same flight again, to the first tick that touches the cell on the way to a landing.
    Fly(t.from, t.flown, [](int, int, int) {});
    int node = -1;
    // Nodes lie in order of ticks, so the first match is the earliest, in keeping with the time
    // TouchBody kept.
    for (std::size_t i = 0; i < flight_.size() && node < 0; ++i)
        if (safe_[i] && flight_[i].column == column && BodyCovers(FeetOf(flight_[i]), row))
            node = static_cast<int>(i);
    const float from = best_[static_cast<std::size_t>(t.from)];
    // This last move ends in the touched cell itself, in mid-air, rather than at a spot where he
    // stands.
    Put(out, n++, t.flown == 0 ? Move::Kind::jump : Move::Kind::drop, SpotOf(t.from), {row, column},
        t.seconds - from, node >= 0 ? SteerTo(node) : noSteer_);
    return n;
}

// Where the soldier's moves take him on small drawn grids: each case a story of one move.
#include "game/reachability.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One drawn character is 0.5 m on a side, so metres are counted in characters: two rows make 1 m,
// eight columns 4 m. The slab depths in Draw are fixed figures and would not scale with it.
constexpr float kCell = 0.5f;

// The moves of a soldier of the kit's size: the figures are the test's own, close to the game's.
Mover TestMover() {
    Mover m;
    m.runSpeed = 3.5f;
    // Against gravity alone a jump at 7 m/s would rise 49 / 19.62, about 2.5 m. With airPull added
    // to gravity it rises 49 / 35.62, about 1.4 m, and lasts about 0.79 s, which at 3.5 m/s is
    // some 2.75 m along. The cases agree with the second reckoning: 1 m is cleared and 1.5 m is
    // not, a 2 m pit is crossed and a 4 m one is not. Changing one of these figures can turn a
    // case over.
    m.jumpSpeed = 7.0f;
    m.gravity = 9.81f;
    m.airPull = 8.0f;
    m.fallSpeedLimit = 15.0f;
    m.step = 0.02f;
    m.deadlyFall = 6.0f;
    m.height = 1.2f;
    return m;
}

// '#' a floor (a 0.2 m slab at the top of its cell, as the kit's), '-' a one-way step (0.25 m), '|' a
// solid block, 'B' a barricade, 'x' a kill zone, 'S' the soldier's feet, 'v' a thing to touch.
struct Drawn {
    LevelGrid grid;
    platform::Vec2 feet;
    std::vector<Spot> marks;  // the 'v's, in reading order
};

// The grid's width is taken from the first row while each row is walked to its own length, so a
// drawing needs at least one row and rows of equal length. Characters not listed in the switch,
// the space among them, leave their cell empty.
Drawn Draw(const std::vector<std::string>& rows) {
    Drawn d;
    const int height = static_cast<int>(rows.size());
    d.grid = LevelGrid(height, static_cast<int>(rows[0].size()), kCell, {0.0f, 0.0f});
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++c) {
            const float left = d.grid.Left(c), bottom = d.grid.Bottom(r), top = bottom + kCell;
            const auto box = [&](float lo, float hi) {
                return platform::Bounds::FromMinMax({left, lo}, {left + kCell, hi});
            };
            switch (rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) {
                case '#':
                    // The slab hangs from the top edge of its cell, so its walking surface is
                    // level with the bottom of the row above. A soldier drawn in that row stands
                    // exactly on it, and the lower 0.3 m of the slab's own cell stays open.
                    d.grid.AddBox(box(top - 0.2f, top), LevelGrid::solid);
                    break;
                case '-':
                    d.grid.AddBox(box(top - 0.25f, top), LevelGrid::oneWay);
                    break;
                case '|':
                    d.grid.AddBox(box(bottom, top), LevelGrid::solid);
                    break;
                case 'B':
                    d.grid.AddBox(box(bottom, top), LevelGrid::breakable);
                    break;
                case 'x':
                    d.grid.AddBox(box(bottom, top), LevelGrid::kill);
                    break;
                case 'S':
                    // His feet are centred in the cell, 0.25 m from its left edge. A second 'S'
                    // would replace the first, and with none the feet keep their default place.
                    d.feet = {left + kCell * 0.5f, bottom};
                    break;
                case 'v':
                    // A mark adds no box, so it can hang in open air, as the one over the pit
                    // does.
                    d.marks.push_back({r, c});
                    break;
                default:
                    break;
            }
        }
    return d;
}

struct Case {
    const char* story;
    std::vector<std::string> rows;
    bool reached;  // the 'v' (touched by his body, standing or in flight)
};

class ReachCases : public ::testing::TestWithParam<Case> {};

TEST_P(ReachCases, TouchTheMarkOrNot) {
    const Case& c = GetParam();
    const Drawn d = Draw(c.rows);
    const Reachability reach(d.grid, TestMover(), d.feet);
    // Without a start nothing is reachable, and the cases that expect no touch would pass for the
    // wrong reason.
    ASSERT_TRUE(reach.started()) << c.story;
    ASSERT_EQ(d.marks.size(), 1u) << c.story;
    EXPECT_EQ(reach.Touches(d.marks[0].row, d.marks[0].column), c.reached) << c.story;
    // A touch must come with moves that lead to it. For a mark out of reach the route is not
    // looked at.
    if (c.reached) {
        EXPECT_FALSE(reach.RouteToTouch(d.marks[0].row, d.marks[0].column).empty()) << c.story;
    }
}

// Several cases come in pairs on either side of a limit. The walls are three and two cells high,
// the pits eight and four cells wide. The deadly drop runs from the bottom of row 0 to the bottom
// of row 14, 14 cells or 7 m, past the deadlyFall of 6, while the survivable one is 6 cells or 3
// m. The barricade is four cells high, taller than the wall that stops him, so reaching the mark
// behind it shows that he goes through and not over.
INSTANTIATE_TEST_SUITE_P(
    Moves, ReachCases,
    ::testing::Values(
        Case{"he walks along a floor",
             {"            ", "            ", "            ", " S       v  ", "############"},
             true},
        Case{"a wall of 1.5 m stops him",
             {"            ", "            ", "     |      ", "     |      ", " S   |   v  ", "############"},
             false},
        Case{"he jumps a wall of 1 m",
             {"            ", "            ", "            ", "     |      ", " S   |   v  ", "############"},
             true},
        Case{"one-way steps 1 m apart take him up to a floor",
             {"                ", "          v     ", "       ######   ", "                ",
              "    ---         ", " S              ", "################"},
             true},
        Case{"a step 1.5 m up is out of his jump",
             {"          v     ", "       ######   ", "                ", "                ",
              " S              ", "################"},
             false},
        Case{"a solid ledge 1 m up is jumped onto from its side",
             {"                ", "                ", "       v        ", "     ####       ",
              "  S             ", "################"},
             true},
        Case{"he jumps a pit of 2 m",
             {"                    ", "                    ", "                    ", " S              v   ",
              "#######    #########", "xxxxxxxxxxxxxxxxxxxx"},
             true},
        Case{"a pit of 4 m is too wide for his jump",
             {"                    ", "                    ", "                    ", " S              v   ",
              "#####        #######", "xxxxxxxxxxxxxxxxxxxx"},
             false},
        Case{"he shoots his way through a barricade",
             {"            ", "            ", "     B      ", "     B      ", "     B      ", " S   B   v  ",
              "############"},
             true},
        Case{"he drops 3 m to a lower floor",
             {" S          ", "#####       ", "            ", "            ", "            ", "            ",
              "         v  ", "############"},
             true},
        Case{"a drop of 7 m kills him",
             {" S          ", "#####       ", "            ", "            ", "            ", "            ",
              "            ", "            ", "            ", "            ", "            ", "            ",
              "            ", "            ", "         v  ", "############"},
             false},
        Case{"a sample over a pit is taken in flight",
             {"                    ", "                    ", "          v         ", " S                  ",
              "#######    #########", "xxxxxxxxxxxxxxxxxxxx"},
             true}));

TEST(Reachability, RoutesSayHowHeGetsThere) {
    const Drawn d = Draw({"                ", "          v     ", "       ######   ", "                ",
                          "    ---         ", " S        B     ", "################"});
    const Reachability reach(d.grid, TestMover(), d.feet);
    ASSERT_TRUE(reach.started());
    // Spots are row then column, both from zero with row 0 at the top of the drawing: the 'S' is
    // in row 5, column 1.
    EXPECT_EQ(reach.start(), (Spot{5, 1}));

    // Up the step and onto the floor: jumps, each with a steer for every tick of its flight.
    const std::vector<Move> up = reach.RouteTo({1, 10});
    ASSERT_FALSE(up.empty());
    int jumps = 0;
    for (const Move& m : up) {
        // Other kinds of move may lie between the jumps, and nothing is asked of their steer or
        // time here.
        if (m.kind != Move::Kind::jump) continue;
        ++jumps;
        EXPECT_FALSE(m.steer.empty());
        EXPECT_GT(m.seconds, 0.0f);
    }
    // The upper floor is 2 m above the ground, more than one jump gives, so the route has to land
    // on the one-way step halfway up and jump again.
    EXPECT_EQ(jumps, 2);
    EXPECT_EQ(up.back().to, (Spot{1, 10}));
    EXPECT_EQ(up.front().from, reach.start());
    // Two cells along the floor must cost less time than the whole climb; both times count from
    // the same start.
    EXPECT_LT(reach.SecondsTo({5, 3}), reach.SecondsTo({1, 10}));

    // Past the barricade on the floor, shot down on the way (or jumped: it is 0.5 m).
    const std::vector<Move> along = reach.RouteTo({5, 14});
    ASSERT_FALSE(along.empty());
    EXPECT_EQ(along.back().to, (Spot{5, 14}));
}

// Below him there is only empty space and then a kill zone, which does not count as ground. The
// search then holds no spots at all, so started() has to be asked before its answers mean
// anything.
TEST(Reachability, NothingUnderHisFeetStartsNothing) {
    const Drawn d = Draw({" S    ", "      ", "xxxxxx"});
    const Reachability reach(d.grid, TestMover(), d.feet);
    EXPECT_FALSE(reach.started());
    EXPECT_TRUE(reach.Spots().empty());
}

}  // namespace

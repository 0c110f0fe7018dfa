/*
 * Tests how composite nodes move their cursor and combine their children's answers. Sequence and
 * Selector tick one child per tick, while Root goes on through finished children within a tick
 * until one continues or aborts. Scripted leaves supply fixed answers, and raw pointers taken
 * before a node is moved into its parent let a test watch it afterwards. Further cases cover empty
 * composites, unknown answers, and rewinding with ResetChildren, which moves cursors but leaves
 * counters and timers alone.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "zombies/behaviour_tree/bt_test_support.hpp"

namespace bt_test {
namespace {

enum class Kind { sequence, selector };

// The vectors for children have one entry per child, and those for ticks one entry per tick.
struct OneChildPerTickCase {
    std::string name;
    Kind kind;
    std::vector<bool> holds;       // what each child Condition answers
    std::vector<BTState> results;  // answers of four consecutive ticks
    std::vector<int> cursors;      // ActiveChild() after each of those ticks
    std::vector<int> evaluations;  // how often each Condition ran over the four ticks
};

class BehaviourTreeOneChildPerTick : public BehaviourTreeFixture,
                                     public ::testing::WithParamInterface<OneChildPerTickCase> {};

TEST_P(BehaviourTreeOneChildPerTick, TicksOnlyTheChildAtTheCursor) {
    const OneChildPerTickCase& c = GetParam();
    // Held as a Branch so that one test body serves both kinds.
    std::unique_ptr<Ramora::Branch> branch;
    if (c.kind == Kind::sequence)
        branch = bt.Sequence();
    else
        branch = bt.Selector(false);
    std::vector<int> evaluations(c.holds.size(), 0);
    // The index is captured by value, since the loop variable is gone when the condition runs. The
    // counters are captured by reference and outlive the ticks.
    for (std::size_t i = 0; i < c.holds.size(); ++i)
        branch->OpenBranch(bt.Condition([&, i] {
            ++evaluations[i];
            return c.holds[i];
        }));

    for (std::size_t tick = 0; tick < c.results.size(); ++tick) {
        EXPECT_EQ(branch->Tick(), c.results[tick]) << "tick " << tick + 1;
        EXPECT_EQ(branch->ActiveChild(), c.cursors[tick]) << "tick " << tick + 1;
    }
    // The answers alone would not show a child ticked needlessly, so the number of evaluations is
    // compared too.
    EXPECT_EQ(evaluations, c.evaluations);
}

// In SequenceSecondFailsThenRestarts the first tick passes child 0 and moves to 1, and the second
// fails there and returns to 0. Four ticks repeat this twice, so the counts are 2, 2, 0. A
// selector mirrors it with success and failure exchanged.
INSTANTIATE_TEST_SUITE_P(
    BehaviourTree, BehaviourTreeOneChildPerTick,
    ::testing::Values(
        OneChildPerTickCase{
            "SequenceAllHold", Kind::sequence, {true, true, true}, {C, C, S, C}, {1, 2, 0, 1}, {2, 1, 1}},
        OneChildPerTickCase{"SequenceSecondFailsThenRestarts",
                            Kind::sequence,
                            {true, false, true},
                            {C, F, C, F},
                            {1, 0, 1, 0},
                            {2, 2, 0}},
        OneChildPerTickCase{
            "SequenceFirstFails", Kind::sequence, {false, true}, {F, F, F, F}, {0, 0, 0, 0}, {4, 0}},
        OneChildPerTickCase{"SelectorThirdSucceeds",
                            Kind::selector,
                            {false, false, true},
                            {C, C, S, C},
                            {1, 2, 0, 1},
                            {2, 1, 1}},
        OneChildPerTickCase{"SelectorSecondSucceedsThenRestarts",
                            Kind::selector,
                            {false, true, false},
                            {C, S, C, S},
                            {1, 0, 1, 0},
                            {2, 2, 0}},
        OneChildPerTickCase{
            "SelectorAllFail", Kind::selector, {false, false, false}, {C, C, F, C}, {1, 2, 0, 1}, {2, 1, 1}}),
    [](const auto& info) { return info.param.name; });

// Covers the two answers a Condition did not give above: Continue and Abort.
struct PassUpCase {
    std::string name;
    Kind kind;
    BTState first;   // the first child's answer, which moves the cursor on to the second child
    BTState second;  // the second child's answer
    BTState result;  // the composite's answer on the second tick
    int cursor;      // ActiveChild() after it
};

class BehaviourTreeCompositePassUp : public BehaviourTreeFixture,
                                     public ::testing::WithParamInterface<PassUpCase> {};

// The second child gets the answer under test, so that holding the cursor at 1 and rewinding it to
// 0 can be told apart. With the first child both would read 0.
TEST_P(BehaviourTreeCompositePassUp, ContinueHoldsAndAbortRewinds) {
    const PassUpCase& c = GetParam();
    std::unique_ptr<Ramora::Branch> branch;
    if (c.kind == Kind::sequence)
        branch = bt.Sequence();
    else
        branch = bt.Selector(false);
    auto first = Script({c.first});
    auto second = Script({c.second});
    auto third = Script({S});
    branch->OpenBranch(std::move(first.node), std::move(second.node), std::move(third.node));

    EXPECT_EQ(branch->Tick(), C);
    EXPECT_EQ(branch->Tick(), c.result);
    EXPECT_EQ(branch->ActiveChild(), c.cursor);
    // Neither answer may let the composite move on to the third child.
    EXPECT_EQ(third.probe->ticks, 0);
}

INSTANTIATE_TEST_SUITE_P(BehaviourTree, BehaviourTreeCompositePassUp,
                         ::testing::Values(PassUpCase{"SequenceContinue", Kind::sequence, S, C, C, 1},
                                           PassUpCase{"SequenceAbort", Kind::sequence, S, A, A, 0},
                                           PassUpCase{"SelectorContinue", Kind::selector, F, C, C, 1},
                                           PassUpCase{"SelectorAbort", Kind::selector, F, A, A, 0}),
                         [](const auto& info) { return info.param.name; });

// Both kinds must handle an answer outside the four known ones in the same way.
class BehaviourTreeImpossibleResult : public BehaviourTreeFixture,
                                      public ::testing::WithParamInterface<Kind> {};

TEST_P(BehaviourTreeImpossibleResult, IsLoggedAsAnErrorAndFails) {
    std::unique_ptr<Ramora::Branch> branch;
    if (GetParam() == Kind::sequence)
        branch = bt.Sequence();
    else
        branch = bt.Selector(false);
    // The first child must let the composite advance: Success does so in a sequence, Failure in a
    // selector.
    auto ok = Script({GetParam() == Kind::sequence ? S : F});
    // The cast makes a state that is none of Failure, Success, Continue and Abort.
    auto odd = Script({static_cast<BTState>(7)});
    branch->OpenBranch(std::move(ok.node), std::move(odd.node));
    platform::LogCapture log;

    // This tick only moves past the first child. The odd answer arrives on the next one.
    branch->Tick();
    EXPECT_EQ(branch->Tick(), F);
    EXPECT_EQ(branch->ActiveChild(), 0);
    EXPECT_EQ(log.count(platform::LogLevel::error, "This should never happen, but clearly it has."), 1);
}

INSTANTIATE_TEST_SUITE_P(BehaviourTree, BehaviourTreeImpossibleResult,
                         ::testing::Values(Kind::sequence, Kind::selector));

using BehaviourTreeSelector = BehaviourTreeFixture;

// The shuffle flag leaves the children in the order OpenBranch gave them: priorities read as written.
TEST_F(BehaviourTreeSelector, ShuffleKeepsTheAuthoredOrder) {
    std::vector<int> tried;
    auto selector = bt.Selector(true);
    for (int i = 0; i < 5; ++i)
        selector.OpenBranch(bt.Condition([&tried, i] { return tried.push_back(i), false; }));
    // Ten ticks over five failing children make two full rounds, so a reordering at the start of
    // either would show.
    TickN(*selector, 10);
    EXPECT_EQ(tried, (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
}

using BehaviourTreeRoot = BehaviourTreeFixture;

TEST_F(BehaviourTreeRoot, OverASequenceContinuesUntilTheSequenceFinishes) {
    bool secondHolds = true;
    auto sequence = bt.Sequence();
    // Taken before the sequence is moved into the root, which then owns it. The pointer is valid
    // as long as the root lives.
    Ramora::Sequence* inner = sequence.get();
    auto root = bt.Root().OpenBranch(std::move(sequence).OpenBranch(bt.Condition([] { return true; }),
                                                                    bt.Condition([&] { return secondHolds; }),
                                                                    bt.Condition([] { return true; })));

    // The root adds no tick of its own: with a single child it answers Continue while the sequence
    // does, and finishes on the same tick.
    EXPECT_EQ(TickN(*root, 3), (std::vector<BTState>{C, C, S}));
    EXPECT_EQ(inner->ActiveChild(), 0);

    // The second child now fails on the second tick. The root treats that as finished and answers
    // Success, with both cursors back at 0.
    secondHolds = false;
    EXPECT_EQ(TickN(*root, 2), (std::vector<BTState>{C, S})) << "a failing sequence finishes the root too";
    EXPECT_EQ(inner->ActiveChild(), 0);
    EXPECT_EQ(root->ActiveChild(), 0);
}

// Success and Failure both count as finished. The first tick passes a and b and stops at c, which
// continues. The second resumes at c without repeating a and b, then runs d and wraps.
TEST_F(BehaviourTreeRoot, RunsFinishedChildrenOneAfterAnotherWithinOneTick) {
    auto a = Script({S});
    auto b = Script({F});
    auto c = Script({C, S});
    auto d = Script({S});
    auto root =
        bt.Root().OpenBranch(std::move(a.node), std::move(b.node), std::move(c.node), std::move(d.node));

    EXPECT_EQ(root->Tick(), C);
    EXPECT_EQ(root->ActiveChild(), 2);
    EXPECT_EQ((std::vector<int>{a.probe->ticks, b.probe->ticks, c.probe->ticks, d.probe->ticks}),
              (std::vector<int>{1, 1, 1, 0}));

    EXPECT_EQ(root->Tick(), S);
    EXPECT_EQ(root->ActiveChild(), 0);
    EXPECT_EQ((std::vector<int>{a.probe->ticks, b.probe->ticks, c.probe->ticks, d.probe->ticks}),
              (std::vector<int>{1, 1, 2, 1}));
}

// Unlike a sequence or selector, which rewind on Abort, the root stays at the child that ended it.
TEST_F(BehaviourTreeRoot, AbortTerminatesItAndKeepsTheCursor) {
    auto before = Script({S});
    auto after = Script({S});
    auto root = bt.Root().OpenBranch(std::move(before.node), bt.Terminate(), std::move(after.node));

    EXPECT_EQ(root->Tick(), A);
    EXPECT_TRUE(root->isTerminated);
    EXPECT_EQ(root->ActiveChild(), 1);
    // Termination is permanent here: further ticks answer Abort without reaching a child, so the
    // first leaf's count stays at 1.
    EXPECT_EQ(TickN(*root, 3), (std::vector<BTState>{A, A, A}));
    EXPECT_EQ(before.probe->ticks, 1) << "a terminated root ticks nothing";
    EXPECT_EQ(after.probe->ticks, 0);
}

// Holds a function and not a node, because the factory belongs to the fixture and does not exist
// when the table is built.
struct EmptyCase {
    std::string name;
    std::function<std::unique_ptr<Ramora::BTNode>(const Ramora::BT&)> make;
    BTState result;
};

class BehaviourTreeEmptyComposite : public BehaviourTreeFixture,
                                    public ::testing::WithParamInterface<EmptyCase> {};

// Three ticks, so that a cursor moved by the first one would show up in the later answers.
TEST_P(BehaviourTreeEmptyComposite, AnswersWithoutReadingPastItsChildren) {
    auto node = GetParam().make(bt);
    EXPECT_EQ(TickN(*node, 3), (std::vector<BTState>(3, GetParam().result)));
}

// With no child to fail, a sequence succeeds, and with none to succeed, a selector fails. While
// never finishes by itself, so with a predicate that holds it continues. The random sequence gets
// two weights but no children and fails.
INSTANTIATE_TEST_SUITE_P(
    BehaviourTree, BehaviourTreeEmptyComposite,
    ::testing::Values(EmptyCase{"Sequence", [](const Ramora::BT& b) { return b.Sequence(); }, S},
                      EmptyCase{"Selector", [](const Ramora::BT& b) { return b.Selector(false); }, F},
                      EmptyCase{"Root", [](const Ramora::BT& b) { return b.Root(); }, S},
                      EmptyCase{"Parallel", [](const Ramora::BT& b) { return b.ParallelRoot(); }, S},
                      EmptyCase{"RandomSequence",
                                [](const Ramora::BT& b) {
                                    return b.RandomSequence({2, 1});
                                },
                                F},
                      EmptyCase{"If", [](const Ramora::BT& b) { return b.If([] { return true; }); }, S},
                      EmptyCase{"Repeat", [](const Ramora::BT& b) { return b.Repeat(1); }, S},
                      EmptyCase{"While", [](const Ramora::BT& b) { return b.While([] { return true; }); },
                                C}),
    [](const auto& info) { return info.param.name; });

using BehaviourTreeResetDuringTick = BehaviourTreeFixture;

// An action may rewind the tree that is running it. The rewind sets the cursor to 0 first, and the
// action's own success then moves it on by one.
TEST_F(BehaviourTreeResetDuringTick, AnActionRewindingTheParallelLeavesItsSequenceAtOne) {
    auto tree = bt.ParallelRoot();
    Ramora::Parallel* parallel = tree.get();
    auto sequence = bt.Sequence();
    Ramora::Sequence* inner = sequence.get();
    auto last = Script({S});
    tree.OpenBranch(bt.Root().OpenBranch(
        std::move(sequence).OpenBranch(bt.Condition([] { return true; }),
                                       bt.Call([&] { parallel->ResetChildren(); }), std::move(last.node))));

    // The first tick passes the condition, so the second one runs the action.
    tree->Tick();
    ASSERT_EQ(inner->ActiveChild(), 1);
    tree->Tick();
    EXPECT_EQ(inner->ActiveChild(), 1) << "reset to 0 during the action's tick, then advanced";
    // Without the rewind the cursor would be at 2 and the next tick would run this leaf. Now the
    // action comes round again.
    EXPECT_EQ(last.probe->ticks, 0);
}

// Tells apart what a rewind touches: cursors at all depths go to 0, while a repeat's count and a
// wait's end time stay.
TEST_F(BehaviourTreeResetDuringTick, ResetRewindsNestedBranchesButNotLeafState) {
    auto sequence = bt.Sequence();
    Ramora::Sequence* inner = sequence.get();
    auto repeat = bt.Repeat(3);
    Ramora::Repeat* counter = repeat.get();
    auto wait = bt.Wait(10.0f);
    Ramora::Wait* timer = wait.get();
    auto root = bt.Root().OpenBranch(std::move(sequence).OpenBranch(
        bt.Condition([] { return true; }), std::move(repeat).OpenBranch(bt.Call([] {}), bt.Call([] {})),
        std::move(wait)));
    // Tick 1 passes the condition, ticks 2 and 3 complete the first run of the repeat, and tick 4
    // runs the first call of the second, leaving its cursor at 1 and its count at 1.
    TickN(*root, 4);
    ASSERT_EQ(inner->ActiveChild(), 1);
    ASSERT_EQ(counter->ActiveChild(), 1);
    ASSERT_EQ(counter->currentCount, 1);

    root->ResetChildren();
    EXPECT_EQ(inner->ActiveChild(), 0);
    EXPECT_EQ(counter->ActiveChild(), 0) << "nested branches are rewound too";
    EXPECT_EQ(counter->currentCount, 1) << "counters are leaf state and survive a rewind";

    // One tick passes the condition, four complete the second and third runs since the count was
    // kept at 1, and the sixth arms the wait.
    TickN(*root, 6);  // the repeat finishes its third run and the wait arms at t = 0
    // The clock moves before the rewind, so a wait armed anew would end at 13 and not at 10.
    clock.time = 3.0;
    root->ResetChildren();
    EXPECT_DOUBLE_EQ(timer->future, 10.0) << "a running wait survives a rewind";
}

}  // namespace
}  // namespace bt_test
